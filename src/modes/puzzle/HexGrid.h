// The geometry of the two puzzle grounds: hexagons of 19 or 37 hexagonal tiles in
// vertical columns. Tiles are numbered from 1 column by column, west to east, and north
// to south within a column. Each tile has the coordinates (c, y): c its column from 0,
// y its height in half tiles counted southwards, so that the neighbours of every tile lie
// at fixed offsets. The rules for the sides of a tile (opposite, turning) live here too.
#pragma once

#include <optional>
#include <vector>

#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/TileDirection.h"

namespace Tarnvale::PuzzleMode {

class HexGrid {
 public:
  struct Coordinates {
    int c = 0;
    int y = 0;
    bool operator==(const Coordinates&) const = default;
  };

  explicit HexGrid(GameInfo::GroundSize size);

  int TileCount() const { return tileCount_; }
  int ColumnCount() const { return 2 * middleColumn_ + 1; }
  bool Contains(int tile) const { return tile >= 1 && tile <= tileCount_; }

  // None for a number that is not a tile of this ground.
  std::optional<Coordinates> CoordinatesOf(int tile) const;
  // None where no tile stands (outside the hexagon, or between two tiles of a column).
  std::optional<int> TileAt(Coordinates at) const;
  // None at the edge of the ground, for a number that is not a tile, and for a side
  // outside South..SouthEast.
  std::optional<int> Neighbour(int tile, TileDirection side) const;

  // d + 3 below North, d - 3 from North on.
  static TileDirection OppositeSide(TileDirection side);
  // One side further clockwise on screen (SouthEast wraps to South) or back.
  static TileDirection NextSideClockwise(TileDirection side);
  static TileDirection NextSideCounterClockwise(TileDirection side);

 private:
  int ColumnHeight(int c) const;
  int ColumnTop(int c) const;

  int middleColumn_;
  int tileCount_ = 0;
  std::vector<int> firstTileOfColumn_;
};

}  // namespace Tarnvale::PuzzleMode
