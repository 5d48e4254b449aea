// Numbers to text and back, exactly and without the locale: std::from_chars and
// std::to_chars, under one name. The web build's library (libc++ 13) has them for whole
// numbers only; for floating point the C library's conversions stand in there, held to
// the same rules (no leading space or plus sign, no hexadecimal, a value out of range is
// an error, the shortest text that reads back as the same value).
#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace Engine::CharConv {

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#ifdef _LIBCPP_VERSION
  if constexpr (std::is_floating_point_v<T>) {
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
      return {first, std::errc::invalid_argument};
    std::string text(first, last);
    // std::from_chars reads "0x10" as 0 and stops at the x.
    text = text.substr(0, text.find_first_of("xX"));
    errno = 0;
    char* end = nullptr;
    const T read = std::is_same_v<T, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
  } else {
    return std::from_chars(first, last, value);
  }
#else
  return std::from_chars(first, last, value);
#endif
}

// The shortest text that reads back as `value`.
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
#ifdef _LIBCPP_VERSION
  if constexpr (std::is_floating_point_v<T>) {
    char text[64];
    for (int digits = 1; digits <= 17; ++digits) {
      std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
      if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
    }
    const std::size_t length = std::strlen(text);
    if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc()};
  } else {
    return std::to_chars(first, last, value);
  }
#else
  return std::to_chars(first, last, value);
#endif
}

}  // namespace Engine::CharConv
