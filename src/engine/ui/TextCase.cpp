#include "engine/ui/TextCase.h"

#include "engine/ui/Utf8.h"

namespace Engine {

char32_t ToUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0x80) return c;
  // Latin-1: à..þ map down by 0x20, except the division sign; ÿ goes to Latin Extended-A.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs capital/small letters: even/odd, except between 0x139 and
  // 0x148 and between 0x179 and 0x17E, where they are odd/even. The dotless i (0x131)
  // and the long s have plain Latin capitals; kra (0x138) and 0x149 have none.
  if (c == 0x131) return U'I';  // dotless i
  if (c == 0x17F) return U'S';  // long s
  if (c == 0x138 || c == 0x149) return c;
  if (c >= 0x100 && c <= 0x17E) {
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool isSmall = oddCapitals ? (c % 2 == 0) : (c % 2 == 1);
    return isSmall ? c - 1 : c;
  }
  // Greek: final sigma takes the capital sigma; accented small vowels their capitals.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  // Cyrillic.
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

std::string ToUpper(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) Utf8::Append(out, ToUpper(Utf8::Next(utf8, pos)));
  return out;
}

}  // namespace Engine
