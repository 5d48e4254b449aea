// CRC-32 (the IEEE polynomial used by zip and PNG), to tell a whole store file from a
// damaged one.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace Engine
