// StoreFormat: the bytes of a store file.
//   "TVSTORE1"                       magic and version
//   u32 count                        then per entry, in increasing byte order of the keys:
//     u32 key length, key bytes, i32 value
//   u32 CRC-32 of everything before it
// All numbers little-endian. Anything that does not match exactly (another file, a
// truncated or altered one, a key longer than Store::kMaxKeyLength) decodes as none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/MemoryStore.h"

namespace Engine {

class StoreFormat {
 public:
  // No store file is larger: a reader need not look at more, and a writer must not
  // write more. A real store holds a few dozen entries, well under a kilobyte.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  static std::string Encode(const MemoryStore::Entries& entries);
  static std::optional<MemoryStore::Entries> Decode(std::string_view bytes);
};

}  // namespace Engine
