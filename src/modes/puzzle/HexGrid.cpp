/*
 * Turns tile numbers into coordinates and back by arithmetic on a table of each column's first
 * tile number. Neighbour goes from tile to coordinates, adds the side's offset and looks up the
 * tile there, so edges need no list of special cases. Sides are the values 1 (South) to 6
 * (SouthEast), in clockwise order.
 */
#include "modes/puzzle/HexGrid.h"

#include <array>
#include <cstdlib>

namespace Tarnvale::PuzzleMode {
namespace {
// Offsets (dc, dy) of the neighbour on each side, indexed by side - 1. A step to a
// neighbouring column moves half a tile up or down; a step within a column a whole tile.
constexpr std::array<HexGrid::Coordinates, 6> kOffsets{{
    {0, +2},   // South
    {-1, +1},  // SouthWest
    {-1, -1},  // NorthWest
    {0, -2},   // North
    {+1, -1},  // NorthEast
    {+1, +1},  // SouthEast
}};

int Value(TileDirection side) { return static_cast<int>(side); }
}  // namespace

// Small has columns of 3, 4, 5, 4 and 3 tiles, which start at tiles 1, 4, 8, 13 and 17 and make
// 19.
HexGrid::HexGrid(GameInfo::GroundSize size) : middleColumn_(size == GameInfo::GroundSize::Small ? 2 : 3) {
  for (int c = 0; c < ColumnCount(); ++c) {
    firstTileOfColumn_.push_back(tileCount_ + 1);
    tileCount_ += ColumnHeight(c);
  }
}

int HexGrid::ColumnHeight(int c) const { return ColumnCount() - std::abs(c - middleColumn_); }
int HexGrid::ColumnTop(int c) const { return std::abs(c - middleColumn_); }

std::optional<HexGrid::Coordinates> HexGrid::CoordinatesOf(int tile) const {
  if (!Contains(tile)) return std::nullopt;
  // Searches from the last column back; column 0 starts at tile 1, so any tile that Contains
  // accepts stops the loop there at the latest.
  int c = ColumnCount() - 1;
  while (firstTileOfColumn_[static_cast<std::size_t>(c)] > tile) --c;
  const int indexInColumn = tile - firstTileOfColumn_[static_cast<std::size_t>(c)];
  return Coordinates{c, ColumnTop(c) + 2 * indexInColumn};
}

std::optional<int> HexGrid::TileAt(Coordinates at) const {
  if (at.c < 0 || at.c >= ColumnCount()) return std::nullopt;
  const int below = at.y - ColumnTop(at.c);
  // An odd distance from the column's top falls between two tiles. In column 1 of the small
  // ground, whose top is 1, y 2 gives none and y 3 gives tile 5.
  if (below < 0 || below % 2 != 0 || below / 2 >= ColumnHeight(at.c)) return std::nullopt;
  return firstTileOfColumn_[static_cast<std::size_t>(at.c)] + below / 2;
}

std::optional<int> HexGrid::Neighbour(int tile, TileDirection side) const {
  const int s = Value(side);
  if (s < Value(TileDirection::South) || s > Value(TileDirection::SouthEast)) return std::nullopt;
  const auto from = CoordinatesOf(tile);
  if (!from) return std::nullopt;
  const Coordinates offset = kOffsets[static_cast<std::size_t>(s - 1)];
  return TileAt({from->c + offset.c, from->y + offset.y});
}

TileDirection HexGrid::OppositeSide(TileDirection side) {
  const int s = Value(side);
  // Holds for the six sides only; 1 becomes 4 and 6 becomes 3.
  return static_cast<TileDirection>(s < Value(TileDirection::North) ? s + 3 : s - 3);
}

TileDirection HexGrid::NextSideClockwise(TileDirection side) {
  return side == TileDirection::SouthEast ? TileDirection::South : static_cast<TileDirection>(Value(side) + 1);
}

TileDirection HexGrid::NextSideCounterClockwise(TileDirection side) {
  return side == TileDirection::South ? TileDirection::SouthEast : static_cast<TileDirection>(Value(side) - 1);
}

}  // namespace Tarnvale::PuzzleMode
