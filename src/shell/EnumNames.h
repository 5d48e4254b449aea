// EnumNames<E>: the names of an enumeration's values, for reading them from text. An
// enumeration that is parsed specialises it with a table of every value and its name
// as written in the code:
//
//   template <> struct EnumNames<Colour> {
//     static constexpr std::pair<std::string_view, Colour> table[] = {{"Red", Colour::Red}, ...};
//   };
#pragma once

#include <string_view>
#include <utility>

namespace Tarnvale {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::table;
};

}  // namespace Tarnvale
