// The block types of a puzzle program, in the order the palette shows them. The puzzle
// block names it ActionScript::PuzzleActionType; a program is a list of these.
#pragma once

#include <cstdint>

namespace Tarnvale::PuzzleMode {

enum class PuzzleActionType : std::int32_t {
  Up = 0,     // forward, to the side the dragon faces
  Down = 1,   // backward, still facing the same way
  Left = 2,   // turn counter-clockwise
  Right = 3,  // turn clockwise
  AirAttack = 4,
};

}  // namespace Tarnvale::PuzzleMode
