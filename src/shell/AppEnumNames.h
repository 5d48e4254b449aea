// The names of the app's enumerations that components read from text: the toy's actions,
// the puzzle blocks and the sides of a ground tile.
#pragma once

#include <string_view>
#include <utility>

#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/TileDirection.h"
#include "shell/EnumNames.h"
#include "signalling/DragonAction.h"

namespace Tarnvale {

// Makes this enumeration satisfy NamedEnum, which only tests for a member called `table`. Code
// that parses it must include this header, since the unspecialised template has no definition.
template <>
struct EnumNames<DragonAction::ActionType> {
  using T = DragonAction::ActionType;
  // "None" is a name like the others here, so text can select it explicitly. The names point at
  // string literals and stay valid for the whole run.
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Up", T::Up},
      {"Down", T::Down},
      {"Left", T::Left},
      {"Right", T::Right},
      {"Wings", T::Wings},
      {"Fly", T::Fly},
      {"FlyLow", T::FlyLow},
      {"WagTail", T::WagTail},
      {"TailLeft", T::TailLeft},
      {"TailRight", T::TailRight},
      {"LedFlashing", T::LedFlashing},
      {"Roar", T::Roar},
      {"SpitFire", T::SpitFire},
      {"Attack", T::Attack},
      {"Cuddle", T::Cuddle},
      {"FollowMe", T::FollowMe},
      {"Escape", T::Escape},
      {"AvoidObstacle", T::AvoidObstacle},
      {"Fun", T::Fun},
      {"Scary", T::Scary},
      {"Reject", T::Reject},
      {"None", T::None},
  };
};

// A separate set from the toy's actions: "Up" gives a different type here, and "AirAttack" exists
// only in this table.
template <>
struct EnumNames<PuzzleMode::PuzzleActionType> {
  using T = PuzzleMode::PuzzleActionType;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Up", T::Up}, {"Down", T::Down}, {"Left", T::Left}, {"Right", T::Right}, {"AirAttack", T::AirAttack},
  };
};

template <>
struct EnumNames<PuzzleMode::TileDirection> {
  using T = PuzzleMode::TileDirection;
  // Six sides, listed clockwise from the south; there is no plain East or West.
  static constexpr std::pair<std::string_view, T> table[] = {
      {"South", T::South}, {"SouthWest", T::SouthWest}, {"NorthWest", T::NorthWest},
      {"North", T::North}, {"NorthEast", T::NorthEast}, {"SouthEast", T::SouthEast},
  };
};

}  // namespace Tarnvale
