// Every level can be won through its real scene, as the puzzle tool's full runs play it:
// the blocks dragged into the program, play pressed, the run watched to its popup. On the
// levels with stars a program short enough for three (fewer blocks than the level's
// minimum, no burn) earns them, and the same program padded with turns, once the last
// fire is out, to the level's intermediate count earns one; the first three levels are
// won without stars and open the next one.
//
// The short programs were found by a breadth-first search over the ground's rules with
// tarnvale-puzzle: every program a block longer than the last, states already reached
// dropped, until the level was won; each is the shortest there is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "scenes/PuzzleProgramRunner.h"
#include "scenes/PuzzleSceneRunner.h"

namespace {

using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::Scenes::PuzzleProgramRunner;
using Tarnvale::Scenes::PuzzleSceneRunner;
using testing::ElementsAre;
using testing::IsEmpty;

struct Level {
  int number;
  const char* program;
};
void PrintTo(const Level& l, std::ostream* os) { *os << "level " << l.number; }

const Level kLevels[] = {
    {1, "Up,Up,Left,Up"},
    {2, "Up,Right,Up,Up,Up"},
    {3, "Up,Up,Right,Down,Down"},
    {4, "Up,Right,Up,Up,Left,Up"},
    {5, "Left,Up,Up,Right,Up,Right,Up"},
    {6, "Up,Left,Up,Up,Right,Right,AirAttack"},
    {7, "Right,Up,Left,Up,Left,Up,Right,AirAttack"},
    {8, "Up,Up,Right,Up,Right,AirAttack"},
    {9, "Up,Left,Up,Right,Up,Right,AirAttack"},
    {10, "Down,Left,Left,Up,Up,Right,AirAttack"},
    {11, "Up,Left,Left,Down,Down,Down,Right,AirAttack"},
    {12, "Up,Left,Up,Up,Right,AirAttack,Right,AirAttack"},
    {13, "Down,Left,Up,Up,Right,AirAttack,Up,Right,AirAttack"},
    {14, "Up,Right,AirAttack,Right,Up,AirAttack,Up,Up,Left,AirAttack"},
    {15, "Up,Right,Up,AirAttack,Up,Right,Down,Down,Down,AirAttack,Left,AirAttack"},
    {16, "Right,Up,Left,AirAttack,Up,Up,Right,AirAttack,Right,AirAttack"},
    {17, "AirAttack,Left,Up,Right,AirAttack,Left,Up,Up,Left,Left,AirAttack"},
    {18, "Up,Left,Up,Right,AirAttack,Up,Right,Up,Up,Right,AirAttack,Right,AirAttack"},
    {19, "Up,Up,Right,AirAttack,Left,Up,Left,AirAttack,Up,Left,Left,AirAttack,Left,AirAttack"},
    {20, "Up,Left,AirAttack,Left,Down,Down,Right,AirAttack,Right,AirAttack,Right,Right,AirAttack"},
    {0, "Right,Up,Left,AirAttack,Up,Up,Right,AirAttack,Right,AirAttack"},  // the fallback level
};

std::vector<PuzzleActionType> Parsed(const char* text) {
  std::vector<PuzzleActionType> program;
  EXPECT_EQ(PuzzleProgramRunner::Parse(text, program), std::nullopt);
  return program;
}

class PuzzleLevelTableTest : public testing::TestWithParam<Level> {
 protected:
  PuzzleSceneRunner runner;
};

TEST_P(PuzzleLevelTableTest, TheLevelIsWonThroughItsScene) {
  const Level& level = GetParam();
  std::vector<PuzzleActionType> program = Parsed(level.program);
  // What the level asks, read before its runs: each run starts from a fresh app.
  GameInfo::SetLevel(level.number);
  const bool stars = GameInfo::ArePointsEnabled();
  const int goal = GameInfo::GoalTile();
  const int minimum = GameInfo::MinimumNumberOfStep();
  const int intermediate = GameInfo::IntermediateNumberOfStep();
  const char* thirdGoal = GameInfo::IsGoalLevel() ? "PU30" : "PU31";
  const int next = level.number == 0 ? 1 : level.number + 1;  // the fallback unlocks nothing

  if (!stars) {
    const auto won = runner.RunProgram(level.number, program);
    EXPECT_TRUE(won.won);
    EXPECT_EQ(won.field.tile, goal);
    EXPECT_EQ(won.stars, 0);
    EXPECT_EQ(won.subtitle, "PU12");
    EXPECT_THAT(won.goals, IsEmpty());
    EXPECT_EQ(won.unlocked, next);
    EXPECT_EQ(won.recordedStars, 0);
    return;
  }

  ASSERT_LT(static_cast<int>(program.size()), minimum) << "short enough for three stars";
  const auto best = runner.RunProgram(level.number, program);
  EXPECT_TRUE(best.won);
  EXPECT_EQ(best.field.life, 0) << "no burn";
  EXPECT_EQ(best.stars, 3);
  EXPECT_EQ(best.recordedStars, 3);
  EXPECT_EQ(best.unlocked, next);
  EXPECT_THAT(best.goals, ElementsAre("PU28", "PU29", thirdGoal));

  for (bool left = true; static_cast<int>(program.size()) < intermediate; left = !left)
    program.push_back(left ? PuzzleActionType::Left : PuzzleActionType::Right);
  const auto padded = runner.RunProgram(level.number, program);
  EXPECT_TRUE(padded.won);
  EXPECT_EQ(padded.stars, 1);
  EXPECT_EQ(padded.recordedStars, 1) << "a fresh store for every run";
}

INSTANTIATE_TEST_SUITE_P(Levels, PuzzleLevelTableTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<Level>& param) {
                           return param.param.number == 0 ? std::string("Fallback")
                                                          : "Level" + std::to_string(param.param.number);
                         });

}  // namespace
