// Util: reading the app's enumerations from text and naming them back. ParseEnum takes
// a text that, without the spaces around it, is a value's name exactly as written in the
// code (case counts) or its number in decimal; anything else throws
// std::invalid_argument "Requested value '<text>' was not found.". The names come from
// EnumNames<E>.
#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "shell/EnumNames.h"

namespace Tarnvale {

class Util {
 public:
  template <NamedEnum E>
  static E ParseEnum(std::string_view text) {
    const std::string_view name = Trimmed(text);
    if (const auto value = EnumByName<E>(name)) return *value;
    using Number = std::underlying_type_t<E>;
    Number number{};
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (!name.empty() && error == std::errc{} && end == name.data() + name.size())
      for (const auto& [entry, value] : EnumNames<E>::table)
        if (static_cast<Number>(value) == number) return value;
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
  }

  // The value whose name is exactly `name`; numbers and surrounding spaces are not
  // accepted here, for texts that speak only in names.
  template <NamedEnum E>
  static std::optional<E> EnumByName(std::string_view name) {
    for (const auto& [entry, value] : EnumNames<E>::table)
      if (entry == name) return value;
    return std::nullopt;
  }

  // The name of a value; empty for a value the table does not have.
  template <NamedEnum E>
  static std::string_view EnumName(E value) {
    for (const auto& [entry, named] : EnumNames<E>::table)
      if (named == value) return entry;
    return {};
  }

  // The text without the spaces, tabs and line ends around it.
  static std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  }
};

}  // namespace Tarnvale
