// Small UTF-8 helpers for the text code: stepping through code points, counting and
// encoding them. Malformed bytes are taken one at a time as code points of their own, so
// no input can make a loop stall.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Decodes the code point at `pos` and advances `pos` past it.
inline char32_t Next(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  std::size_t length = 1;
  char32_t cp = b0;
  if (b0 >= 0xF0 && b0 < 0xF8) {
    length = 4;
    cp = b0 & 0x07u;
  } else if (b0 >= 0xE0) {
    length = b0 < 0xF0 ? 3 : 1;
    cp = b0 & 0x0Fu;
  } else if (b0 >= 0xC0) {
    length = 2;
    cp = b0 & 0x1Fu;
  }
  if (length == 1 || pos + length > s.size()) {
    ++pos;
    return b0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0u) != 0x80u) {
      ++pos;
      return b0;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  pos += length;
  return cp;
}

inline std::size_t Count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) Next(s, pos);
  return n;
}

inline void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace Engine::Utf8
