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
using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::PuzzleMode::PuzzleSearch;
using A = PuzzleActionType;
using Program = PuzzleSearch::Program;

static_assert(PuzzleSearch::ACTION_MAX == GameControllerScript::ACTION_MAX);

std::string Shown(const Program& program) {
  std::string text;
  for (A block : program) text += (text.empty() ? "" : ",") + std::string(Util::EnumName(block));
  return text;
}

// Every program of up to `longest` blocks that begins with `prefix`, each run on its own
// from the level's start: the fewest blocks of a win, and of a three-star win, among them.
struct Exhaustive {
  std::optional<int> fewest;
  std::optional<int> fewestThreeStars;
};
Exhaustive TryEveryProgram(const PuzzleSearch& search, Program prefix, int longest) {
  Exhaustive found;
  const std::function<void(Program&)> extend = [&](Program& program) {
    const auto verdict = search.Judge(program);
    const int size = static_cast<int>(program.size());
    if (verdict.won && (!found.fewest || size < *found.fewest)) found.fewest = size;
    if (verdict.won && verdict.stars == 3 && (!found.fewestThreeStars || size < *found.fewestThreeStars))
      found.fewestThreeStars = size;
    if (size == longest) return;
    for (A block : search.Palette()) {
      program.push_back(block);
      extend(program);
      program.pop_back();
    }
  };
  extend(prefix);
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
// shorter win, with or without three stars. A goal level (four blocks to choose from)
// and two fire levels (five), up to the length of their shortest win.
TEST(PuzzleSearchTest, TryingEveryProgramFindsNoShorterWin) {
  for (int level : {4, 8, 6}) {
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

}  // namespace
