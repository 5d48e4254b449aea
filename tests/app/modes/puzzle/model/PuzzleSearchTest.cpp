#include "modes/puzzle/model/PuzzleSearch.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "shell/Util.h"

namespace {

using Tarnvale::Util;
using Tarnvale::PuzzleMode::GameControllerScript;
using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::LevelState;
using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::PuzzleMode::PuzzleModel;
using Tarnvale::PuzzleMode::PuzzleSearch;
using A = PuzzleActionType;
using Program = PuzzleSearch::Program;

static_assert(PuzzleSearch::ACTION_MAX == GameControllerScript::ACTION_MAX);

std::string Shown(const Program& program) {
  std::string text;
  for (A block : program) text += (text.empty() ? "" : ",") + std::string(Util::EnumName(block));
  return text;
}

// Every program of up to `longest` blocks that begins with `prefix`, each one played on
// the rules to its end and judged: the fewest blocks of a win, and of a three-star win,
// among them. Programs that share their first blocks share the play of them.
struct Exhaustive {
  std::optional<int> fewest;
  std::optional<int> fewestThreeStars;
};
Exhaustive TryEveryProgram(const PuzzleSearch& search, const Program& prefix, int longest) {
  Exhaustive found;
  const std::function<void(const PuzzleModel&, int)> extend = [&](const PuzzleModel& model, int size) {
    const auto verdict = search.JudgeEnd(model, size);
    if (verdict.won && (!found.fewest || size < *found.fewest)) found.fewest = size;
    if (verdict.won && verdict.stars == 3 && (!found.fewestThreeStars || size < *found.fewestThreeStars))
      found.fewestThreeStars = size;
    if (size == longest || model.State() == LevelState::LifeEnded) return;
    for (A block : search.Palette()) {
      PuzzleModel next = model;
      next.Step(block);
      extend(next, size + 1);
    }
  };
  PuzzleModel start = search.Opened();
  start.Run(prefix);
  if (start.State() == LevelState::LifeEnded) return found;
  start.BeginRun();
  extend(start, static_cast<int>(prefix.size()));
  return found;
}

// Each level, the fallback one too, is won by the program the search gives, and no
// program wins with fewer blocks; on the levels with stars that program has one block
// fewer than the level's minimum and earns three stars, so three stars can be had and
// no threshold is looser than it needs to be.
class LevelProofTest : public testing::TestWithParam<int> {};

TEST_P(LevelProofTest, IsWonByAShortestProgramThatEarnsThreeStars) {
  const int level = GetParam();
  PuzzleSearch search(level);
  const auto program = search.ShortestWin();
  ASSERT_TRUE(program) << "level " << level << " cannot be won with " << PuzzleSearch::ACTION_MAX
                       << " blocks or fewer (" << search.StatesVisited() << " states)";
  const auto verdict = search.Judge(*program);
  EXPECT_TRUE(verdict.won) << Shown(*program);
  const auto fewest = search.FewestBlocksToWin();
  ASSERT_TRUE(fewest);
  EXPECT_EQ(static_cast<int>(program->size()), *fewest) << Shown(*program);
  if (GameInfo::IsLevelWithPoint(level)) {
    ASSERT_TRUE(search.MinimumNumberOfStep());
    EXPECT_EQ(*fewest, *search.MinimumNumberOfStep() - 1) << "level " << level << ": " << Shown(*program);
    EXPECT_EQ(verdict.stars, 3) << Shown(*program);
  } else {
    EXPECT_FALSE(search.Rated());
    EXPECT_EQ(verdict.stars, 0);
  }
  std::cout << "level " << level << ": " << Shown(*program) << " (" << search.StatesVisited() << " states)\n";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelProofTest, testing::Range(0, GameInfo::LAST_LEVEL + 1),
                         [](const auto& level) { return "Level" + std::to_string(level.param); });

// The search keeps each state once; trying every program one by one must find no
// shorter win, with or without three stars. A goal level (four blocks to choose from),
// two fire levels of the small ground and one of the big ground (five), up to the length
// of their shortest win: 390,625 programs of eight blocks on level 11.
TEST(PuzzleSearchTest, TryingEveryProgramFindsNoShorterWin) {
  for (int level : {4, 8, 6, 11}) {
    PuzzleSearch search(level);
    const auto fewest = search.FewestBlocksToWin();
    ASSERT_TRUE(fewest) << "level " << level;
    const Exhaustive all = TryEveryProgram(search, {}, *fewest);
    EXPECT_EQ(all.fewest, fewest) << "level " << level;
    EXPECT_EQ(all.fewestThreeStars, fewest) << "level " << level;
  }
}

TEST(PuzzleSearchTest, ThePaletteAndTheRatingFollowTheLevel) {
  const PuzzleSearch goal(5);
  EXPECT_EQ(std::vector<A>(goal.Palette().begin(), goal.Palette().end()), (Program{A::Up, A::Down, A::Left, A::Right}));
  EXPECT_EQ(goal.MinimumNumberOfStep(), 8);
  EXPECT_EQ(PuzzleSearch(0).Palette().size(), 5u);
  EXPECT_FALSE(PuzzleSearch(3).Rated());
  EXPECT_THROW(PuzzleSearch(21), std::invalid_argument);
  EXPECT_THROW(PuzzleSearch(-1), std::invalid_argument);
  // Level 1's guided path reaches the goal; the same blocks less the last do not.
  const PuzzleSearch first(1);
  EXPECT_TRUE(first.Judge(Program{A::Up, A::Up, A::Left, A::Up}).won);
  EXPECT_FALSE(first.Judge(Program{A::Up, A::Up, A::Left}).won);
  EXPECT_FALSE(first.Judge(Program{}).won);
}

// A child who adds the hinted block each time, from an empty program, wins with three
// stars and the fewest blocks; no hint on the way finds a block to take out, and once the
// program wins there is nothing more to add. A goal level and two fire levels of the
// other regions.
TEST(PuzzleHintTest, FollowingTheHintFromAnEmptyProgramWinsWithThreeStars) {
  for (int level : {5, 9, 17}) {
    SCOPED_TRACE("level " + std::to_string(level));
    PuzzleSearch search(level);
    Program program;
    while (!search.Judge(program).won) {
      ASSERT_LT(program.size(), static_cast<std::size_t>(PuzzleSearch::ACTION_MAX)) << Shown(program);
      const auto hint = search.HintFor(program);
      EXPECT_EQ(hint.winnablePrefix, static_cast<int>(program.size()));
      EXPECT_FALSE(hint.offending) << Shown(program);
      ASSERT_TRUE(hint.next) << Shown(program);
      program.push_back(*hint.next);
    }
    EXPECT_EQ(search.Judge(program).stars, 3) << Shown(program);
    EXPECT_EQ(static_cast<int>(program.size()), *search.MinimumNumberOfStep() - 1) << Shown(program);
    const auto done = search.HintFor(program);
    EXPECT_FALSE(done.next);
    EXPECT_FALSE(done.offending);
  }
}

// A program that cannot win any more has its first block that no win can hold marked,
// and the hint carries on the blocks before it. Trying every program that begins with
// the blocks up to the marked one finds no win; with the blocks before it, some win.
TEST(PuzzleHintTest, TheFirstBlockThatNoWinCanHoldIsMarked) {
  struct Case {
    int level;
    Program program;
    int offending;
  };
  const Case cases[] = {
      // Turning on the spot while the fire spreads, until too few blocks are left.
      {8, Program(16, A::Left), 10},
      {5, Program(16, A::Right), 9},
      // Into the burning forest and round on it: the fourth burn ends the life.
      {6, {A::Up, A::Left, A::Up, A::Right, A::Up, A::Right, A::Up, A::Left, A::Right, A::Left, A::Right, A::Left}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ": " + Shown(c.program));
    PuzzleSearch search(c.level);
    const auto hint = search.HintFor(c.program);
    ASSERT_EQ(hint.offending, c.offending);
    EXPECT_EQ(hint.winnablePrefix, c.offending);
    const auto at = c.program.begin() + c.offending;
    EXPECT_FALSE(TryEveryProgram(search, Program(c.program.begin(), at + 1), PuzzleSearch::ACTION_MAX).fewest);
    Program before(c.program.begin(), at);
    EXPECT_TRUE(TryEveryProgram(search, before, PuzzleSearch::ACTION_MAX).fewest);
    // The hinted block begins a win of the blocks before the marked one.
    ASSERT_TRUE(hint.next);
    before.push_back(*hint.next);
    EXPECT_TRUE(TryEveryProgram(search, before, PuzzleSearch::ACTION_MAX).fewest);
  }
}

}  // namespace
