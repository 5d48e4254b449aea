// Keys of the keyboard as the input state reports them. Printable keys carry their
// (lower-case) ASCII code, so a typed letter maps to its key with KeyForChar. The
// device's back button is reported as Escape.
#pragma once

namespace Engine {

enum class Key : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Semicolon = 59,
  Equals = 61,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow,
  Home = 278,
  End,
  PageUp,
  PageDown,
  RightShift = 303,
  LeftShift,
  RightControl,
  LeftControl,
  RightAlt,
  LeftAlt,
};

// The key that types `c` (letters of either case, digits, common punctuation), or None.
constexpr Key KeyForChar(char32_t c) {
  if (c >= U'A' && c <= U'Z') c += 0x20;
  const bool printable = (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U' ' || c == U'\'' || c == U',' ||
                         c == U'-' || c == U'.' || c == U'/' || c == U';' || c == U'=';
  if (printable) return static_cast<Key>(c);
  if (c == U'\n' || c == U'\r') return Key::Return;
  if (c == U'\t') return Key::Tab;
  if (c == U'\b') return Key::Backspace;
  return Key::None;
}

}  // namespace Engine
