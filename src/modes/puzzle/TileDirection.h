// The six sides of a hexagonal ground tile, numbered clockwise on screen from the
// bottom. The ground names it GroundScript::TileDirection; levels, tiles and the dragon
// all speak of sides with it.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "shell/EnumNames.h"

namespace Tarnvale::PuzzleMode {

enum class TileDirection : std::int32_t {
  South = 1,
  SouthWest = 2,
  NorthWest = 3,
  North = 4,
  NorthEast = 5,
  SouthEast = 6,
};

}  // namespace Tarnvale::PuzzleMode

namespace Tarnvale {

template <>
struct EnumNames<PuzzleMode::TileDirection> {
  using T = PuzzleMode::TileDirection;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"South", T::South}, {"SouthWest", T::SouthWest}, {"NorthWest", T::NorthWest},
      {"North", T::North}, {"NorthEast", T::NorthEast}, {"SouthEast", T::SouthEast},
  };
};

}  // namespace Tarnvale
