/*
 * Checks the hexagon grid's arithmetic without building a level. Neighbours on both grounds are
 * compared with tables written out by hand, and places are converted to tile numbers and back.
 * Further tests cover numbers, places and sides that do not exist, then opposite sides and turns.
 * The tables and the turning test share one list of sides, so its order matters to both.
 */
#include "modes/puzzle/HexGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::HexGrid;
using Tarnvale::PuzzleMode::TileDirection;
using D = TileDirection;

namespace {

// Neighbours of each tile, in the side order S, SW, NW, N, NE, SE; 0 is the edge.
using NeighbourRow = std::array<int, 6>;
// Clockwise from South: the position here is the column in the tables below, and the next entry is
// one turn clockwise.
constexpr std::array<D, 6> kSides = {D::South, D::SouthWest, D::NorthWest, D::North, D::NorthEast, D::SouthEast};

// Row n - 1 belongs to tile n, and the columns of the ground hold 3, 4, 5, 4 and 3 tiles. Tile 10
// is the centre, so its row has no 0: 11 below, 9 above, 6 and 5 to the west, 14 and 15 to the
// east.
const std::vector<NeighbourRow> kSmallNeighbours = {
    {2, 0, 0, 0, 4, 5},    {3, 0, 0, 1, 5, 6},      {0, 0, 0, 2, 6, 7},       {5, 1, 0, 0, 8, 9},
    {6, 2, 1, 4, 9, 10},   {7, 3, 2, 5, 10, 11},    {0, 0, 3, 6, 11, 12},     {9, 4, 0, 0, 0, 13},
    {10, 5, 4, 8, 13, 14}, {11, 6, 5, 9, 14, 15},   {12, 7, 6, 10, 15, 16},   {0, 0, 7, 11, 16, 0},
    {14, 9, 8, 0, 0, 17},  {15, 10, 9, 13, 17, 18}, {16, 11, 10, 14, 18, 19}, {0, 12, 11, 15, 19, 0},
    {18, 14, 13, 0, 0, 0}, {19, 15, 14, 17, 0, 0},  {0, 16, 15, 18, 0, 0},
};

// Columns of 4, 5, 6, 7, 6, 5 and 4 tiles. The step to a side varies with the column: SouthEast of
// 1 is 6, five on, while SouthEast of 19 is 26, seven on.
const std::vector<NeighbourRow> kBigNeighbours = {
    {2, 0, 0, 0, 5, 6},       {3, 0, 0, 1, 6, 7},       {4, 0, 0, 2, 7, 8},       {0, 0, 0, 3, 8, 9},
    {6, 1, 0, 0, 10, 11},     {7, 2, 1, 5, 11, 12},     {8, 3, 2, 6, 12, 13},     {9, 4, 3, 7, 13, 14},
    {0, 0, 4, 8, 14, 15},     {11, 5, 0, 0, 16, 17},    {12, 6, 5, 10, 17, 18},   {13, 7, 6, 11, 18, 19},
    {14, 8, 7, 12, 19, 20},   {15, 9, 8, 13, 20, 21},   {0, 0, 9, 14, 21, 22},    {17, 10, 0, 0, 0, 23},
    {18, 11, 10, 16, 23, 24}, {19, 12, 11, 17, 24, 25}, {20, 13, 12, 18, 25, 26}, {21, 14, 13, 19, 26, 27},
    {22, 15, 14, 20, 27, 28}, {0, 0, 15, 21, 28, 0},    {24, 17, 16, 0, 0, 29},   {25, 18, 17, 23, 29, 30},
    {26, 19, 18, 24, 30, 31}, {27, 20, 19, 25, 31, 32}, {28, 21, 20, 26, 32, 33}, {0, 22, 21, 27, 33, 0},
    {30, 24, 23, 0, 0, 34},   {31, 25, 24, 29, 34, 35}, {32, 26, 25, 30, 35, 36}, {33, 27, 26, 31, 36, 37},
    {0, 28, 27, 32, 37, 0},   {35, 30, 29, 0, 0, 0},    {36, 31, 30, 34, 0, 0},   {37, 32, 31, 35, 0, 0},
    {0, 33, 32, 36, 0, 0},
};

void ExpectNeighbours(GameInfo::GroundSize size, const std::vector<NeighbourRow>& expected) {
  const HexGrid grid(size);
  // A fatal check, since the loop below indexes the table by tile number and a larger grid would
  // read past its end.
  ASSERT_EQ(grid.TileCount(), static_cast<int>(expected.size()));
  for (int tile = 1; tile <= grid.TileCount(); ++tile) {
    for (std::size_t side = 0; side < kSides.size(); ++side) {
      SCOPED_TRACE("tile " + std::to_string(tile) + ", side " + std::to_string(static_cast<int>(kSides[side])));
      const int want = expected[static_cast<std::size_t>(tile - 1)][side];
      EXPECT_EQ(grid.Neighbour(tile, kSides[side]), want == 0 ? std::nullopt : std::optional<int>(want));
    }
  }
}

TEST(HexGridTest, SmallGroundNeighbours) { ExpectNeighbours(GameInfo::GroundSize::Small, kSmallNeighbours); }

TEST(HexGridTest, BigGroundNeighbours) { ExpectNeighbours(GameInfo::GroundSize::Big, kBigNeighbours); }

// A place is a column counted from 0 and a height in half tiles, so tiles of one column are 2
// apart and neighbouring columns are shifted by 1. Column 2 of the small ground starts at height 0
// with tile 8, which puts its fifth tile, 12, at 2 * 4 = 8.
TEST(HexGridTest, TilesAreNumberedByColumnFromTheNorthWithHalfTileHeights) {
  struct Case {
    GameInfo::GroundSize size;
    int tile;
    HexGrid::Coordinates at;
  };
  const Case cases[] = {
      {GameInfo::GroundSize::Small, 1, {0, 2}},  {GameInfo::GroundSize::Small, 3, {0, 6}},
      {GameInfo::GroundSize::Small, 4, {1, 1}},  {GameInfo::GroundSize::Small, 8, {2, 0}},
      {GameInfo::GroundSize::Small, 12, {2, 8}}, {GameInfo::GroundSize::Small, 19, {4, 6}},
      {GameInfo::GroundSize::Big, 1, {0, 3}},    {GameInfo::GroundSize::Big, 16, {3, 0}},
      {GameInfo::GroundSize::Big, 22, {3, 12}},  {GameInfo::GroundSize::Big, 37, {6, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("tile " + std::to_string(c.tile));
    const HexGrid grid(c.size);
    EXPECT_EQ(grid.CoordinatesOf(c.tile), c.at);
    EXPECT_EQ(grid.TileAt(c.at), c.tile);
  }
}

TEST(HexGridTest, NumbersAndPlacesOffTheGroundHaveNoTile) {
  const HexGrid small(GameInfo::GroundSize::Small);
  const HexGrid big(GameInfo::GroundSize::Big);
  EXPECT_EQ(small.TileCount(), 19);
  EXPECT_EQ(big.TileCount(), 37);

  for (int notATile : {0, -1, 20}) {
    SCOPED_TRACE(notATile);
    EXPECT_EQ(small.CoordinatesOf(notATile), std::nullopt);
    EXPECT_EQ(small.Neighbour(notATile, D::South), std::nullopt);
  }
  EXPECT_EQ(big.CoordinatesOf(38), std::nullopt);
  // 20 is a tile of the big ground only.
  EXPECT_EQ(big.Neighbour(20, D::North), 19);

  // Between two tiles of a column, above or below a column, beside the ground.
  for (HexGrid::Coordinates at : {HexGrid::Coordinates{0, 3}, {0, 0}, {0, 8}, {2, -2}, {-1, 1}, {5, 2}}) {
    // Column 0 holds heights 2, 4 and 6. Halving without a check for the remainder would take (0,
    // 3) for tile 1, and without a check for the column's length (0, 8) would come out as 4, which
    // is the first tile of the next column.
    SCOPED_TRACE("(" + std::to_string(at.c) + ", " + std::to_string(at.y) + ")");
    EXPECT_EQ(small.TileAt(at), std::nullopt);
  }
}

TEST(HexGridTest, SidesOutsideTheSixFindNothing) {
  const HexGrid grid(GameInfo::GroundSize::Small);
  for (int side : {0, 7, -1}) {
    SCOPED_TRACE(side);
    // Tile 10 has a neighbour on all six sides, so an empty answer can only come from the side and
    // not from the edge.
    EXPECT_EQ(grid.Neighbour(10, static_cast<D>(side)), std::nullopt);
  }
}

TEST(HexGridTest, OppositeSidesFaceEachOtherAcrossEveryTileBorder) {
  const std::array<std::pair<D, D>, 6> opposite = {{{D::South, D::North},
                                                    {D::SouthWest, D::NorthEast},
                                                    {D::NorthWest, D::SouthEast},
                                                    {D::North, D::South},
                                                    {D::NorthEast, D::SouthWest},
                                                    {D::SouthEast, D::NorthWest}}};
  for (const auto& [side, other] : opposite) EXPECT_EQ(HexGrid::OppositeSide(side), other);

  // Walking to a neighbour and back through the opposite side returns to the start.
  const HexGrid grid(GameInfo::GroundSize::Big);
  for (int tile = 1; tile <= grid.TileCount(); ++tile) {
    for (D side : kSides) {
      const auto next = grid.Neighbour(tile, side);
      if (next) {
        // For example, NorthEast of 19 is 25, and SouthWest of 25 is 19 again.
        EXPECT_EQ(grid.Neighbour(*next, HexGrid::OppositeSide(side)), tile);
      }
    }
  }
}

TEST(HexGridTest, TurningStepsOneSideAndWrapsBetweenSouthEastAndSouth) {
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    const D side = kSides[i];
    // The remainder closes the circle: after SouthEast at index 5 comes index 0, South. Going back
    // from the clockwise side gives the counter-clockwise turn each of the six sides as input too.
    const D clockwise = kSides[(i + 1) % kSides.size()];
    SCOPED_TRACE(static_cast<int>(side));
    EXPECT_EQ(HexGrid::NextSideClockwise(side), clockwise);
    EXPECT_EQ(HexGrid::NextSideCounterClockwise(clockwise), side);
  }
}

}  // namespace
