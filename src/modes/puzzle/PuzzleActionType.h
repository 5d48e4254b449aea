// The block types of a puzzle program, in the order the palette shows them. The puzzle
// block names it ActionScript::PuzzleActionType; a program is a list of these.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "shell/EnumNames.h"

namespace Tarnvale::PuzzleMode {

enum class PuzzleActionType : std::int32_t {
  Up = 0,     // forward, to the side the dragon faces
  Down = 1,   // backward, still facing the same way
  Left = 2,   // turn counter-clockwise
  Right = 3,  // turn clockwise
  AirAttack = 4,
};

}  // namespace Tarnvale::PuzzleMode

namespace Tarnvale {

template <>
struct EnumNames<PuzzleMode::PuzzleActionType> {
  using T = PuzzleMode::PuzzleActionType;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Up", T::Up}, {"Down", T::Down}, {"Left", T::Left}, {"Right", T::Right}, {"AirAttack", T::AirAttack},
  };
};

}  // namespace Tarnvale
