#include <gtest/gtest.h>

#include "GroundFixture.h"
#include "engine/audio/AudioSource.h"
#include "modes/controls/BottomUiScript.h"

namespace PuzzleTest {
namespace {

using F = ForestState;
using Tarnvale::PuzzleMode::DragonScript;

// The dragon's attack starts in the routine phase of a frame and its figure advances in
// the same frame, so an event at t seconds fires round(60 t) - 1 frames after the block
// starts. The forest's own attack starts while the figures advance, after the forest's
// figure has moved on: its "attack-next" at 0.3 s fires 18 frames later.
constexpr int ATTACK_FOREST1 = 27 - 1;  // "attack-forest1" at 0.45 s
constexpr int ATTACK_FOREST3 = 39 - 1;  // "attack-forest3" at 0.65 s
constexpr int ATTACK_NEXT = 18;
constexpr int RESTART = 30 + 15;  // the run that follows an attack waits 0.5 s and 0.25 s

class AirAttackTest : public GroundFixture {};

TEST_F(AirAttackTest, TheEventAwaitedDependsOnTheDistanceOfTheFirstForest) {
  const std::pair<int, const char*> cases[] = {{1, "attack-forest1"}, {2, "attack-forest2"}, {3, "attack-forest3"},
                                               {4, "attack-forest3"}, {5, "attack-forest3"}, {0, "attack-forest3"},
                                               {-1, "attack-forest3"}};
  for (auto [distance, event] : cases) EXPECT_EQ(DragonScript::AttackForestEvent(distance), event) << distance;
}

// Level 20, from 11 facing south-east: the forest 18 (lit at the fourth fire step), the
// mountain 25, then the forest 31 and the mountain 36. The blast puts out 18 and stops at
// 25; 31 burns on, though it made the attack last longer. 24 burns beside 18 and lights
// it again at the first fire step after the attack.
TEST_F(AirAttackTest, TheBlastPutsOutTheForestsInLineUpToTheFirstMountain) {
  Build(20);
  Open();
  Play({A::Right, A::Left, A::Right, A::Left, A::AirAttack, A::Left});
  harness->RunUntil([&] { return executing.size() == 5; });
  const std::int64_t attack = executing[4];
  EXPECT_EQ(burningAtBlock[4].at(18), F::Half);
  EXPECT_EQ(Current(field.dragon->figure.Get(), 0), "attack3");
  EXPECT_EQ(FireCount(), 9);

  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(stopBurn, (std::vector<std::int64_t>{attack + ATTACK_FOREST1}));
  EXPECT_EQ(attackEnd, (std::vector<std::int64_t>{attack + ATTACK_FOREST1 + ATTACK_NEXT}));
  // The attack cut its own block short; a new run went on with the last block after a
  // fire step (which relit 18) and a damage check.
  ASSERT_EQ(executing.size(), 6u);
  EXPECT_EQ(executingIndex.back(), 5);
  EXPECT_EQ(executing[5], attackEnd[0] + RESTART + FIRE_BURNED + UNHURT);
  EXPECT_EQ(burningAtBlock[5].at(18), F::Half);
  EXPECT_NE(burningAtBlock[5].at(31), F::Normal);
  EXPECT_EQ(startedBurn.size(), 10u) << "18 caught fire twice";
  EXPECT_EQ(lastAction.size(), 1u);
}

TEST_F(AirAttackTest, DuringTheChainTheAttackedForestIsOutAndTheRunIsSuspended) {
  Build(20);
  Open();
  Play({A::Right, A::Left, A::Right, A::Left, A::AirAttack, A::Left});
  harness->RunUntil([&] { return !stopBurn.empty(); });
  EXPECT_TRUE(Ground().IsAttacking());
  EXPECT_EQ(StateOf(18), F::Normal);
  EXPECT_EQ(FireCount(), 8);
  for (const auto* stage : {&Ground().HalfBurningForests(), &Ground().FullBurningForests(), &Ground().BurningForests()})
    EXPECT_EQ(std::count(stage->begin(), stage->end(), 18), 0);
  // The blast comes from the dragon's side of the forest, the north-west (3).
  EXPECT_EQ(Current(Tile(18).ActiveSkel(), GroundElementScript::ATTACK_TRACK), "attack3");
  // Well past the attack block's own 2.6 s, no block has started without the chain's end.
  harness->RunUntil([&] { return !attackEnd.empty(); });
  EXPECT_FALSE(Ground().IsAttacking());
  EXPECT_EQ(executing.size(), 5u);
}

TEST_F(AirAttackTest, FacingTheEdgeTheAttackTakesNoTimeAndPlaysNothing) {
  Build(20);
  Open();
  // Three turns to north-west, forward to 5 at the edge, attack, turn.
  Play({A::Left, A::Left, A::Left, A::Up, A::AirAttack, A::Left});
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(tileAtBlock[4], 5);
  EXPECT_TRUE(attackEnd.empty());
  EXPECT_TRUE(stopBurn.empty());
  // A wait of no time ends in the next frame; then the usual fire step (18 grows).
  EXPECT_EQ(executing[5] - executing[4], 1 + FIRE_BURNED + UNHURT);
  EXPECT_EQ(burningAtBlock[4].at(18), F::Half);
  EXPECT_EQ(burningAtBlock[5].at(18), F::Full);
}

TEST_F(AirAttackTest, AMountainInFrontEndsTheChainAtOnceAndTheBlockRunsItsTime) {
  Build(20);
  Open();
  // Facing north from 11: the mountain 10, then the edge; no forest counted.
  Play({A::Left, A::Left, A::AirAttack, A::Right});
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Current(field.dragon->figure.Get(), 0).substr(0, 3), "fly");
  EXPECT_EQ(attackEnd, (std::vector<std::int64_t>{executing[2] + ATTACK_FOREST3}));
  EXPECT_TRUE(stopBurn.empty());
  EXPECT_EQ(executing[3] - executing[2], 120 + FIRE_BURNED + UNHURT);
}

// Level 6 burns only 14. From 9 facing south-east the blast puts it out, passes the open
// tile 18 and leaves the ground: the counter reaches 0 and the fire sound stops.
TEST_F(AirAttackTest, PuttingOutTheLastFireSilencesTheFire) {
  Build(6);
  Open();
  ASSERT_TRUE(Ground().myAudioSource);
  EXPECT_TRUE(Ground().myAudioSource->IsPlaying());
  Play({A::Up, A::Left, A::Up, A::Right, A::Up, A::Right, A::AirAttack});
  ASSERT_TRUE(RunToEnd());
  ASSERT_EQ(executing.size(), 7u);
  EXPECT_EQ(stopBurn, (std::vector<std::int64_t>{executing[6] + ATTACK_FOREST1}));
  EXPECT_EQ(allOut, stopBurn);
  EXPECT_EQ(FireCount(), 0);
  EXPECT_FALSE(Ground().myAudioSource->IsPlaying());
  EXPECT_EQ(attackEnd, (std::vector<std::int64_t>{stopBurn[0] + ATTACK_NEXT}));
  // No block was left: the run after the attack only grows the (spent) fire and checks.
  EXPECT_EQ(lastAction, (std::vector<std::int64_t>{attackEnd[0] + RESTART + FIRE_UNCHANGED + UNHURT}));
  EXPECT_EQ(Ground().CurrentState(), LevelState::SequenceEnded);
  EXPECT_TRUE(Burning().empty());
}

// A stop while the blast is under way abandons the chain: the rest of it neither puts
// out forests nor starts the program again.
TEST_F(AirAttackTest, AStopDuringTheChainAbandonsIt) {
  Build(6);
  Open();
  Play({A::Up, A::Left, A::Up, A::Right, A::Up, A::Right, A::AirAttack, A::Left, A::Left});
  harness->RunUntil([&] { return !stopBurn.empty(); });
  const std::int64_t stop = Now();
  Tarnvale::BottomUiScript::StopPuzzle.Raise();
  EXPECT_EQ(Ground().CurrentState(), LevelState::Stop);
  EXPECT_FALSE(Ground().IsAttacking());
  RunFrames(60 * 5);
  EXPECT_TRUE(attackEnd.empty());
  EXPECT_EQ(executing.size(), 7u);
  EXPECT_TRUE(lastAction.empty());
  EXPECT_EQ(restarted, (std::vector<std::int64_t>{stop + 60}));
  EXPECT_EQ(Burning(), (std::map<int, F>{{14, F::Half}}));
  EXPECT_EQ(Ground().CurrentTileIndex(), 3);
}

}  // namespace
}  // namespace PuzzleTest
