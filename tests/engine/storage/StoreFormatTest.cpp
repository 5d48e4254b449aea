/*
 * Checks that Encode and Decode are exact inverses and that Decode returns nothing for input the
 * writer could not have produced. Damage is tried on a real encoded file, where the checksum
 * should catch it, and malformed layouts are built by hand and sealed with a right checksum, so
 * that the structural checks have to refuse them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/storage/Crc32.h"
#include "engine/storage/StoreFormat.h"

using Engine::MemoryStore;
using Engine::StoreFormat;

namespace {

// Covers an empty key, a key outside ASCII and both ends of the value range.
const MemoryStore::Entries kEntries{
    {"MaxLevel", 6}, {"LevelStar12", 3}, {"", -1}, {"Ünïcödé", INT32_MIN}, {"CurrentLevel", INT32_MAX}};

// Lowest byte first: 2 becomes 02 00 00 00.
void PutU32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

// A file with a right checksum over whatever body it is given.
std::string Sealed(std::string body) {
  // The checksum is computed before the call appends to body, so it covers the body alone.
  PutU32(body, Engine::Crc32(body));
  return body;
}

TEST(StoreFormatTest, EntriesReadBackExactly) {
  auto decoded = StoreFormat::Decode(StoreFormat::Encode(kEntries));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, kEntries);
  EXPECT_EQ(StoreFormat::Decode(StoreFormat::Encode({})), MemoryStore::Entries{});
}

TEST(StoreFormatTest, ChecksumIsTheStandardCrc32) { EXPECT_EQ(Engine::Crc32("123456789"), 0xCBF43926u); }

TEST(StoreFormatTest, EveryTruncationAndEveryAlteredByteIsRefused) {
  const std::string file = StoreFormat::Encode(kEntries);
  for (std::size_t length = 0; length < file.size(); ++length)
    EXPECT_FALSE(StoreFormat::Decode(file.substr(0, length))) << "cut to " << length;
  // Tries the lowest and highest bit of each byte, including those of the checksum itself.
  for (std::size_t i = 0; i < file.size(); ++i)
    for (int bit : {0, 7}) {
      std::string altered = file;
      altered[i] = static_cast<char>(altered[i] ^ (1 << bit));
      EXPECT_FALSE(StoreFormat::Decode(altered)) << "byte " << i << " bit " << bit;
    }
  EXPECT_FALSE(StoreFormat::Decode(file + "x"));
}

TEST(StoreFormatTest, WellSealedButMalformedContentIsRefused) {
  // Announces two entries but holds one.
  std::string moreThanThere = "TVSTORE1";
  PutU32(moreThanThere, 2);
  PutU32(moreThanThere, 1);
  moreThanThere += "k";
  PutU32(moreThanThere, 5);

  std::string twice = "TVSTORE1";
  PutU32(twice, 2);
  for (int i = 0; i < 2; ++i) {
    PutU32(twice, 1);
    twice += "k";
    PutU32(twice, static_cast<std::uint32_t>(i));
  }

  // Whole entries, each once, but not in the order the writer puts them.
  std::string outOfOrder = "TVSTORE1";
  PutU32(outOfOrder, 2);
  for (const char* key : {"MaxLevel", "LevelStar1"}) {
    PutU32(outOfOrder, static_cast<std::uint32_t>(std::string(key).size()));
    outOfOrder += key;
    PutU32(outOfOrder, 3);
  }

  // The key would start at byte 16, and 16 + 0xFFFFFFF0 wraps to 0 in 32 bits, so a careless
  // end-of-file check would let it pass.
  std::string hugeKey = "TVSTORE1";
  PutU32(hugeKey, 1);
  PutU32(hugeKey, 0xFFFFFFF0u);

  for (const auto& [what, file] :
       std::vector<std::pair<std::string, std::string>>{{"another format", Sealed("PNGSTORE" + std::string(4, '\0'))},
                                                        {"more entries than stored", Sealed(moreThanThere)},
                                                        {"a key twice", Sealed(twice)},
                                                        {"keys out of order", Sealed(outOfOrder)},
                                                        {"a key longer than the file", Sealed(hugeKey)},
                                                        {"plain text", "MaxLevel=6\n"}})
    EXPECT_FALSE(StoreFormat::Decode(file)) << what;
}

}  // namespace
