#include <gtest/gtest.h>

#include "GroundFixture.h"
#include "modes/puzzle/GameInfo.h"

namespace PuzzleTest {
namespace {

using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::Scenes::PuzzleGroundBuilder;

class GroundMovementTest : public GroundFixture {};

TEST_F(GroundMovementTest, TheFirstFramePlacesTheDragonOnItsStartingTile) {
  Build(1);
  EXPECT_EQ(Ground().CurrentState(), LevelState::Stop);
  EXPECT_EQ(Ground().CurrentTileIndex(), 2);
  EXPECT_EQ(Ground().DragonDirection(), D::SouthEast);
  EXPECT_EQ(Ground().GroundElements().size(), 19u);
  EXPECT_EQ(field.dragon->Position(), PuzzleGroundBuilder::TilePosition(2, true));
  // Facing SouthEast, the dragon flies with the animation of the opposite side.
  EXPECT_EQ(Current(field.dragon->figure.Get(), 0), "fly3");
  EXPECT_EQ(Current(Tile(2).ActiveSkel(), 0), "dragon");
}

TEST_F(GroundMovementTest, LevelOnePathReachesTheGoalWithExactTimings) {
  Build(1);
  Open();
  Play({A::Up, A::Up, A::Left, A::Up});
  // The marker of the starting tile fades out as the program starts.
  auto marker = Tile(2).ActiveSkel()->GetState().GetCurrent(0);
  ASSERT_TRUE(marker);
  EXPECT_TRUE(marker->IsEmptyAnimation());
  EXPECT_EQ(marker->mixDuration, GroundElementScript::DRAGON_OFF_MIX);
  // The tile number changes as soon as a move starts; the dragon glides there in 0.8 s.
  EXPECT_EQ(Ground().CurrentTileIndex(), 6);
  EXPECT_EQ(Ground().CurrentState(), LevelState::Play);
  RunFrames(MOVE - 1);
  EXPECT_NE(field.dragon->Position(), PuzzleGroundBuilder::TilePosition(6, true));
  RunFrames(1);
  EXPECT_EQ(field.dragon->Position(), PuzzleGroundBuilder::TilePosition(6, true));

  ASSERT_TRUE(RunToEnd());
  const int moveBlock = MOVE + FIRE_UNCHANGED + UNHURT;
  const int turnBlock = TURN + FIRE_UNCHANGED + UNHURT;
  EXPECT_EQ(executingIndex, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(executing.front(), playFrame);
  EXPECT_EQ(Gaps(executing), (std::vector<std::int64_t>{moveBlock, moveBlock, turnBlock}));
  EXPECT_EQ(lastAction, (std::vector<std::int64_t>{executing.back() + moveBlock}));
  // As each block starts, the dragon has taken the blocks before it.
  EXPECT_EQ(tileAtBlock, (std::vector<int>{2, 6, 11, 11}));
  EXPECT_EQ(facingAtBlock, (std::vector<D>{D::SouthEast, D::SouthEast, D::SouthEast, D::NorthEast}));
  EXPECT_EQ(Ground().CurrentTileIndex(), GameInfo::GoalTile());
  EXPECT_EQ(Ground().DragonDirection(), D::NorthEast);
  EXPECT_EQ(Ground().CurrentState(), LevelState::SequenceEnded);
  EXPECT_EQ(field.dragon->Position(), PuzzleGroundBuilder::TilePosition(15, true));
  EXPECT_TRUE(damage.empty());
  EXPECT_TRUE(lifeEnded.empty());
}

// A move that finds a mountain or the edge leaves the dragon where it is and facing the
// same way; it still takes 0.8 s and the fire still grows after it.
TEST_F(GroundMovementTest, BlockedMovesKeepTileAndFacingAndTheirTime) {
  struct Case {
    const char* what;
    std::vector<PuzzleActionType> program;  // the last block is the blocked move
    int tile;
    TileDirection facing;
  };
  const Case cases[] = {
      {"forward into the mountain 10", {A::Left, A::Left, A::Up}, 11, D::North},
      {"backward into the mountain 10", {A::Right, A::Down}, 11, D::South},
      {"forward off the north-west edge", {A::Left, A::Left, A::Left, A::Up, A::Up}, 5, D::NorthWest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(20);
    Open();
    std::vector<PuzzleActionType> program = c.program;
    program.push_back(A::Right);  // shows when the blocked move and its fire step ended
    Play(program);
    ASSERT_TRUE(RunToEnd());
    ASSERT_EQ(executing.size(), program.size());
    const std::size_t blocked = c.program.size() - 1;
    EXPECT_EQ(tileAtBlock[blocked], c.tile);
    EXPECT_EQ(tileAtBlock[blocked + 1], c.tile);
    EXPECT_EQ(facingAtBlock[blocked], c.facing);
    EXPECT_EQ(facingAtBlock[blocked + 1], c.facing);
    // Every block so far burned something on this level, so each fire wait is 0.5 s.
    EXPECT_EQ(executing[blocked + 1] - executing[blocked], MOVE + FIRE_BURNED + UNHURT);
    EXPECT_NE(burningAtBlock[blocked + 1], burningAtBlock[blocked]) << "the fire step after the move";
  }
}

}  // namespace
}  // namespace PuzzleTest
