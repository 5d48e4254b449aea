#include <gtest/gtest.h>

#include "GroundFixture.h"

namespace PuzzleTest {
namespace {

using F = ForestState;

class GroundFireTest : public GroundFixture {};

// Level 20 burns 14, 29, 31 and 33 at the start. The fire runs along 29 -> 24 -> 18 -> 12
// (and 14 -> 9, 31 -> 35, 33 -> 27): a forest lit at one fire step is full at the next
// and spreads at the one after. The dragon only turns on its open tile.
TEST_F(GroundFireTest, AFireLitAtOneStepIsFullAtTheNextAndSpreadsFromTheOneAfter) {
  Build(20);
  EXPECT_TRUE(Burning().empty()) << "no fire before the opening";
  Open();
  const std::map<int, F> start{{14, F::Half}, {29, F::Half}, {31, F::Half}, {33, F::Half}};
  EXPECT_EQ(Burning(), start);
  EXPECT_EQ(FireCount(), 4);
  RunFrames(120);
  EXPECT_EQ(Burning(), start) << "the fire waits while the program is edited";

  Play({A::Left, A::Right, A::Left, A::Right, A::Left, A::Right, A::Left, A::Right, A::Left});
  ASSERT_TRUE(RunToEnd());
  ASSERT_EQ(burningAtBlock.size(), 9u);
  const std::map<int, F> step1{{14, F::Full}, {29, F::Full}, {31, F::Full}, {33, F::Full}};
  auto with = [](std::map<int, F> m, std::initializer_list<std::pair<const int, F>> more) {
    for (auto& [n, s] : more) m[n] = s;
    return m;
  };
  const auto step2 = with(step1, {{9, F::Half}, {24, F::Half}, {27, F::Half}, {35, F::Half}});
  const auto step3 = with(step2, {{9, F::Full}, {24, F::Full}, {27, F::Full}, {35, F::Full}});
  const auto step4 = with(step3, {{18, F::Half}});
  const auto step5 = with(step4, {{18, F::Full}});
  const auto step6 = with(step5, {{12, F::Half}});
  const auto step7 = with(step6, {{12, F::Full}});
  const std::vector<std::map<int, F>> expected{start, step1, step2, step3, step4, step5, step6, step7, step7};
  EXPECT_EQ(burningAtBlock, expected);
  EXPECT_EQ(Burning(), step7);
  EXPECT_EQ(FireCount(), 10);
  EXPECT_EQ(startedBurn.size(), 10u);

  // The wait after a fire step is 0.5 s when it burned something, 0.2 s when not: the
  // eighth step finds every forest burning.
  const int burned = TURN + FIRE_BURNED + UNHURT;
  const int unchanged = TURN + FIRE_UNCHANGED + UNHURT;
  std::vector<std::int64_t> gaps(7, burned);
  gaps.push_back(unchanged);
  EXPECT_EQ(Gaps(executing), gaps);
  EXPECT_TRUE(damage.empty());

  // The stages as the ground keeps them: a forest is in exactly one of them.
  EXPECT_TRUE(Ground().HalfBurningForests().empty());
  EXPECT_TRUE(Ground().FullBurningForests().empty());
  EXPECT_EQ(Ground().BurningForests().size(), 10u);
}

TEST_F(GroundFireTest, TheFireShowsHowItCameAndHowBigItIs) {
  Build(20);
  Open();
  // 29 burns from the north: its fire picture comes from side 4, with the flames of
  // that side, on the fire track and the first flame track.
  auto* forest = Tile(29).ActiveSkel();
  EXPECT_EQ(Tile(29).BurningDirection(), D::North);
  EXPECT_EQ(Current(forest, GroundElementScript::FIRE_TRACK), "fire4-half-appear");
  EXPECT_EQ(Current(forest, GroundElementScript::FLAME_TRACK_1), "flame3-appear");
  RunFrames(24);
  EXPECT_EQ(Current(forest, GroundElementScript::FIRE_TRACK), "fire4-half");
  EXPECT_EQ(Current(forest, GroundElementScript::FLAME_TRACK_1 + 1), "flame3");

  Play({A::Left, A::Right, A::Left});
  ASSERT_TRUE(RunToEnd());
  // 24 caught fire from 29, which lies north-east of it.
  EXPECT_EQ(Tile(24).BurningDirection(), D::NorthEast);
  EXPECT_EQ(Current(Tile(24).ActiveSkel(), GroundElementScript::FIRE_TRACK), "fire-full");
  int flames = 0;
  for (int track = GroundElementScript::FLAME_TRACK_1; track <= GroundElementScript::FLAME_TRACK_4; track += 2)
    flames += Current(Tile(24).ActiveSkel(), track + 1).starts_with("flame") ? 1 : 0;
  EXPECT_EQ(flames, Tile(24).Fire().ExtractedNumberOfFires());
}

// Standing on a burning forest at a damage check hurts, and the wait after that check is
// 0.6 s instead of 0.3 s.
TEST_F(GroundFireTest, StandingOnABurningForestIsADamageAtEveryCheck) {
  Build(6);  // 14 burns from the start; the dragon walks 3 -> 6 -> 5 -> 9 -> 14
  Open();
  Play({A::Up, A::Left, A::Up, A::Right, A::Up, A::Right, A::Up, A::Left, A::Right});
  ASSERT_TRUE(RunToEnd());
  ASSERT_EQ(executing.size(), 9u);
  ASSERT_EQ(damage.size(), 3u);
  EXPECT_EQ(tileAtBlock[7], 14);
  // The damage checks follow the move into 14 and the two turns on it.
  EXPECT_GT(damage[0], executing[6]);
  EXPECT_LT(damage[0], executing[7]);
  EXPECT_EQ(executing[8] - executing[7], TURN + FIRE_UNCHANGED + HURT);
  EXPECT_EQ(lastAction[0] - executing[8], TURN + FIRE_UNCHANGED + HURT);
  EXPECT_EQ(Ground().CurrentState(), LevelState::SequenceEnded);
  EXPECT_EQ(field.shield->Life(), 3);
}

TEST_F(GroundFireTest, ALevelWithoutStartingFiresNeverBurnsNorHurts) {
  Build(2);  // forests 5 and 16, none burning
  Open();
  // Into the forest 5 and around on it.
  Play({A::Up, A::Right, A::Up, A::Left, A::Right, A::Down, A::Up});
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(tileAtBlock[3], 5);
  EXPECT_TRUE(Burning().empty());
  EXPECT_TRUE(startedBurn.empty());
  EXPECT_TRUE(damage.empty());
  EXPECT_EQ(FireCount(), 0);
}

}  // namespace
}  // namespace PuzzleTest
