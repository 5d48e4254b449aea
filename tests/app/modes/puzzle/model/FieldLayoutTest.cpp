/*
 * Checks the field of a puzzle level against its expected tiles and fires, and against HexGrid. A
 * layout is read by level number or through the level selected in GameInfo, and both ways must
 * agree. Tiles are numbered from 1; 0 stands for no tile, and Neighbour answers 0 where there is
 * none.
 */
#include "modes/puzzle/model/FieldLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "modes/puzzle/HexGrid.h"

namespace {

using Tarnvale::PuzzleMode::FieldLayout;
using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::HexGrid;
using Tarnvale::PuzzleMode::TileDirection;
using D = TileDirection;
using Kind = FieldLayout::Kind;

class FieldLayoutTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }
};

// The tools read a level from the table; the scene from the selection in the catalogue.
TEST_F(FieldLayoutTest, EveryLevelReadsTheSameFromTheTableAsFromItsSelection) {
  // Goes five past LAST_LEVEL, so numbers beyond the last level must also give the same field both
  // ways.
  for (int level = 0; level <= GameInfo::LAST_LEVEL + 5; ++level) {
    SCOPED_TRACE(level);
    GameInfo::SetLevel(level);
    EXPECT_EQ(FieldLayout::OfLevel(level), FieldLayout::OfSelection(GameInfo::PlaygroundSize()));
  }
}

TEST_F(FieldLayoutTest, TilesStartAndFiresAreTheLevels) {
  const FieldLayout field = FieldLayout::OfLevel(20);
  EXPECT_EQ(field.TileCount(), 37);
  EXPECT_EQ(field.StartingTile(), 11);
  EXPECT_EQ(field.StartingFacing(), D::SouthEast);
  const std::vector<FieldLayout::StartingFire> fires{
      {14, D::NorthEast}, {29, D::North}, {31, D::SouthWest}, {33, D::SouthEast}};
  EXPECT_EQ(field.StartingFires(), fires);
  EXPECT_EQ(field.KindOf(11), Kind::Terrain);
  EXPECT_EQ(field.KindOf(10), Kind::Mountain);
  EXPECT_EQ(field.KindOf(18), Kind::Forest);
  // Valid numbers here are 1 to 37, so 0 and 38 lie just outside.
  for (int outside : {0, -1, 38}) EXPECT_EQ(field.KindOf(outside), Kind::None) << outside;
  EXPECT_EQ(FieldLayout::OfLevel(1).TileCount(), 19);
  EXPECT_TRUE(FieldLayout().StartingFires().empty());
  EXPECT_EQ(FieldLayout().TileCount(), 0);
}

TEST_F(FieldLayoutTest, NeighboursAreTheGridsAndAMissingTileIsCutOff) {
  for (int level : {1, 20}) {
    SCOPED_TRACE(level);
    FieldLayout field = FieldLayout::OfLevel(level);
    const HexGrid grid(level == 1 ? GameInfo::GroundSize::Small : GameInfo::GroundSize::Big);
    // Both loops overshoot by one at each end, with tiles 0 and TileCount() + 1 and sides 0 and 7;
    // where the grid has no neighbour the layout must answer 0.
    for (int tile = 0; tile <= grid.TileCount() + 1; ++tile)
      for (int side = 0; side <= 7; ++side)
        EXPECT_EQ(field.Neighbour(tile, static_cast<D>(side)), grid.Neighbour(tile, static_cast<D>(side)).value_or(0))
            << "tile " << tile << ", side " << side;

    field.RemoveTile(5);
    EXPECT_EQ(field.KindOf(5), Kind::None);
    EXPECT_FALSE(field.HasTile(5));
    for (int tile = 1; tile <= grid.TileCount(); ++tile)
      for (int side = 1; side <= 6; ++side) {
        const int next = grid.Neighbour(tile, static_cast<D>(side)).value_or(0);
        // Only the links into tile 5 become 0. Tile 5 itself is still asked, and still gives the
        // grid's neighbours.
        EXPECT_EQ(field.Neighbour(tile, static_cast<D>(side)), next == 5 ? 0 : next)
            << "tile " << tile << ", side " << side;
      }
  }
}

}  // namespace
