// The store file read back from any bytes at all: the reader takes exactly what the
// writer writes and nothing else, and the app's store opens over anything it finds,
// keeping a file it cannot read aside, byte for byte, and starting empty.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/storage/Crc32.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/StoreFormat.h"

namespace {

using Engine::FileStore;
using Engine::StoreFormat;
using Fuzz::Require;

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void CheckDecode(std::string_view bytes) {
  const auto entries = StoreFormat::Decode(bytes);
  if (!entries) return;
  for (const auto& entry : *entries) Require(entry.first.size() <= Engine::Store::kMaxKeyLength, "key length");
  // One way to write a store: what is read back is written again to the same bytes.
  Require(StoreFormat::Encode(*entries) == bytes, "a decoded store encodes to the bytes it came from");
}

void CheckOpen(const std::filesystem::path& folder, std::string_view bytes) {
  const auto file = folder / "progress.store";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const auto entries = StoreFormat::Decode(bytes);
  Engine::Log::Clear();
  {
    auto store = FileStore::Owned(file);
    Require(store->Saving(), "the owner of a store it could read or keep aside saves");
    if (entries) {
      Require(store->AllEntries() == *entries, "the store holds what the file holds");
      Require(Engine::Log::Lines().empty(), "a good file opens without a word");
      Require(ReadWhole(file) == bytes, "opening leaves a good file as it is");
    } else {
      Require(store->AllEntries().empty(), "a damaged store starts empty");
      Require(!std::filesystem::exists(file), "a damaged file is moved out of the way");
      auto aside = file;
      aside += ".damaged";
      Require(ReadWhole(aside) == bytes, "a damaged file is kept aside as it was");
      Require(Engine::Log::CountStartingWith("Store: ") == 1, "a damaged file is reported once");
    }
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fuzz::Scratch scratch("store");
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  CheckDecode(raw);
  CheckOpen(scratch.Folder(), raw);
  // A random change almost never leaves the checksum right; with the checksum mended,
  // the reader's checks behind it are reached too.
  if (size >= 4) {
    std::string mended(raw.substr(0, size - 4));
    const std::uint32_t crc = Engine::Crc32(mended);
    for (int i = 0; i < 4; ++i) mended.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
    CheckDecode(mended);
    CheckOpen(scratch.Folder(), mended);
  }
  return 0;
}
