#include <gtest/gtest.h>

#include <cmath>

#include "GroundFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "modes/puzzle/HexGrid.h"

namespace PuzzleTest {
namespace {

using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::HexGrid;
using Tarnvale::Scenes::PuzzleGroundBuilder;

class GroundLayoutTest : public GroundFixture {};

// The ground is made to fit screens of other shapes on its first frame.
TEST_F(GroundLayoutTest, TheGroundFitsTheShapeOfTheScreen) {
  struct Case {
    int width, height;
    float scale;
    float shift;
  };
  const Case cases[] = {
      {2048, 1536, 1.15f, 50},  // 4:3, below 16:10 - 0.01
      {1920, 1200, 1.0f, 0},    // 16:10
      {1920, 1080, 1.0f, 0},    // 16:9 is not above 16:9 + 0.01
      {2160, 1080, 0.9f, 0},    // 18:9
      {2340, 1080, 0.875f, 0},  // 19.5:9
  };
  const float x = PuzzleGroundBuilder::Layout().groundPosition.x;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Build(11, c.width, c.height);
    EXPECT_FLOAT_EQ(Ground().gameObject().transform.localScale.x, c.scale);
    EXPECT_FLOAT_EQ(Ground().gameObject().transform.localScale.y, c.scale);
    EXPECT_FLOAT_EQ(Ground().GetComponent<Engine::RectTransform>()->anchoredPosition.x, x + c.shift);
  }
}

// Neighbouring tiles touch along a side: their centres are one hexagon height apart and
// lie in the direction of that side, on both grounds.
TEST_F(GroundLayoutTest, TilesStandWhereTheGridSaysTheirNeighboursAre) {
  for (bool small : {true, false}) {
    SCOPED_TRACE(small ? "small" : "big");
    const HexGrid grid(small ? GameInfo::GroundSize::Small : GameInfo::GroundSize::Big);
    const float radius = small ? PuzzleGroundBuilder::SMALL_TILE_RADIUS : PuzzleGroundBuilder::BIG_TILE_RADIUS;
    for (int tile = 1; tile <= grid.TileCount(); ++tile) {
      for (int side = 1; side <= 6; ++side) {
        const auto next = grid.Neighbour(tile, static_cast<TileDirection>(side));
        if (!next) continue;
        const auto d = PuzzleGroundBuilder::TilePosition(*next, small) - PuzzleGroundBuilder::TilePosition(tile, small);
        // Sides clockwise from the bottom: South points down, North up.
        const double angle = (270.0 - 60.0 * (side - 1)) * std::acos(-1.0) / 180.0;
        EXPECT_NEAR(d.x, radius * std::sqrt(3.0) * std::cos(angle), 1e-3) << tile << " side " << side;
        EXPECT_NEAR(d.y, radius * std::sqrt(3.0) * std::sin(angle), 1e-3) << tile << " side " << side;
      }
    }
  }
  Build(1);
  for (auto [n, tile] : Ground().GroundElements())
    EXPECT_EQ(tile->GetTilePosition(), PuzzleGroundBuilder::TilePosition(n, true)) << n;
}

// The ground holds its tiles weakly: a tile that is gone reads as none, the others stay.
TEST_F(GroundLayoutTest, ATileThatIsDestroyedReadsAsNone) {
  Build(1);
  Engine::GameObject::Destroy(&Tile(5).gameObject());
  RunFrames(1);
  EXPECT_EQ(Ground().Tile(5), nullptr);
  ASSERT_EQ(Ground().GroundElements().count(5), 1u);
  EXPECT_FALSE(Ground().GroundElements().at(5));
  ASSERT_NE(Ground().Tile(6), nullptr);
  EXPECT_EQ(Ground().Tile(6)->Number(), 6);
}

}  // namespace
}  // namespace PuzzleTest
