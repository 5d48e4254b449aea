/*
 * Turns a set of entries into bytes and back. Encode appends the checksum last, over all that
 * precedes it; Decode verifies it first and only then walks the entries, returning none at the
 * first mismatch instead of a partial set.
 */
#include "engine/storage/StoreFormat.h"

#include <cstdint>

#include "engine/storage/Crc32.h"

namespace Engine {
namespace {

constexpr std::string_view kMagic = "TVSTORE1";

// Lowest byte first: 258 becomes 02 01 00 00.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool U32(std::uint32_t& v) {
    // at_ never passes the size, so the subtraction cannot wrap, whereas adding a large length to
    // at_ might.
    if (bytes_.size() - at_ < 4) return false;
    v = 0;
    for (std::size_t i = 0; i < 4; ++i)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }
  bool Bytes(std::size_t n, std::string_view& out) {
    if (bytes_.size() - at_ < n) return false;
    out = bytes_.substr(at_, n);
    at_ += n;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::string StoreFormat::Encode(const MemoryStore::Entries& entries) {
  std::string out(kMagic);
  PutU32(out, static_cast<std::uint32_t>(entries.size()));
  for (const auto& [key, value] : entries) {
    PutU32(out, static_cast<std::uint32_t>(key.size()));
    out += key;
    PutU32(out, static_cast<std::uint32_t>(value));
  }
  PutU32(out, Crc32(out));
  return out;
}

std::optional<MemoryStore::Entries> StoreFormat::Decode(std::string_view bytes) {
  // The 8 is the count plus the checksum, making 16 bytes the smallest file, an empty store. One
  // entry with the key "ab" adds 4 + 2 + 4, giving 26. The test also keeps the subtractions of 4
  // below from wrapping.
  if (bytes.size() < kMagic.size() + 8 || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  std::string_view body = bytes.substr(0, bytes.size() - 4);
  Reader trailer(bytes.substr(bytes.size() - 4));
  std::uint32_t checksum = 0;
  if (!trailer.U32(checksum) || checksum != Crc32(body)) return std::nullopt;

  Reader in(body.substr(kMagic.size()));
  std::uint32_t count = 0;
  if (!in.U32(count)) return std::nullopt;
  MemoryStore::Entries entries;
  std::string_view previous;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t length = 0, value = 0;
    std::string_view key;
    if (!in.U32(length) || length > Store::kMaxKeyLength || !in.Bytes(length, key) || !in.U32(value))
      return std::nullopt;
    // Each key after the one before, as the writer puts them: one set of entries has one
    // file, and a key given twice is refused with the rest.
    if (i > 0 && key <= previous) return std::nullopt;
    // A view into the input, not a copy; it stays valid because the input outlives the loop.
    previous = key;
    // The keys arrive in ascending order, so the end is the right hint and no search is needed.
    entries.emplace_hint(entries.end(), std::string(key), static_cast<std::int32_t>(value));
  }
  if (!in.AtEnd()) return std::nullopt;
  return entries;
}

}  // namespace Engine
