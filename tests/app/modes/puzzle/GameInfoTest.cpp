/*
 * Pins the level table behind GameInfo, whose state is static: SetLevel selects a level and the
 * getters and queries then answer for it. Selecting replaces the scalars and refills the lists in
 * place, except that some levels leave the star thresholds as they were, so the order of
 * selections matters. Numbers outside 1 to 20 share a fallback level, and an application reset
 * goes back to level 1. The tests therefore select other levels first, to show that nothing is
 * left over or wrongly kept.
 */
#include "modes/puzzle/GameInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"

using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::PuzzleMode::TileDirection;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using D = TileDirection;
using P = PuzzleActionType;
using Size = GameInfo::GroundSize;

namespace {

// The selected level outlives a test because it is static, so it is reset on both sides: before,
// so that each test starts at level 1, and after, so that other tests in the same program do not
// inherit the last selection.
class GameInfoTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }
};

// Expected single values of a level. A goal or attack tile of -1 means that the level has none:
// levels 1 to 5 have a goal tile, 6 and 7 an attack tile, and the later ones neither.
struct ScalarRow {
  int level;
  Size size;
  int kind;
  int startTile;
  D facing;
  int goal;
  int attack;
  std::optional<int> minimum;  // none: the row leaves the value unchanged
  std::optional<int> intermediate;
  bool shieldDecreasePoints;
};

const ScalarRow kScalars[] = {
    {1, Size::Small, 1, 2, D::SouthEast, 15, -1, std::nullopt, std::nullopt, false},
    {2, Size::Small, 1, 3, D::North, 13, -1, std::nullopt, std::nullopt, false},
    {3, Size::Small, 1, 6, D::SouthEast, 14, -1, std::nullopt, std::nullopt, false},
    {4, Size::Small, 1, 2, D::NorthEast, 18, -1, 7, 9, false},
    {5, Size::Small, 1, 3, D::NorthEast, 9, -1, 8, 10, false},
    {6, Size::Small, 2, 3, D::NorthEast, -1, 9, 8, 10, false},
    {7, Size::Small, 2, 1, D::SouthEast, -1, 10, 9, 11, false},
    {8, Size::Small, 2, 7, D::North, -1, -1, 7, 9, false},
    {9, Size::Small, 2, 1, D::SouthEast, -1, -1, 8, 10, false},
    {10, Size::Small, 2, 4, D::SouthWest, -1, -1, 8, 10, false},
    {11, Size::Big, 3, 3, D::NorthEast, -1, -1, 9, 11, false},
    {12, Size::Big, 3, 14, D::NorthEast, -1, -1, 9, 11, false},
    {13, Size::Big, 3, 7, D::SouthEast, -1, -1, 10, 13, false},
    {14, Size::Big, 3, 6, D::NorthEast, -1, -1, 11, 13, false},
    {15, Size::Big, 3, 9, D::North, -1, -1, 13, 15, false},
    {16, Size::Big, 4, 6, D::NorthEast, -1, -1, 11, 13, false},
    {17, Size::Big, 4, 7, D::SouthEast, -1, -1, 12, 14, false},
    {18, Size::Big, 4, 14, D::North, -1, -1, 14, 16, true},
    {19, Size::Big, 4, 8, D::NorthEast, -1, -1, 15, 16, true},
    {20, Size::Big, 4, 11, D::SouthEast, -1, -1, 14, 16, true},
};

TEST_F(GameInfoTest, EveryLevelSetsItsGroundStartGoalAndStarThresholds) {
  for (const auto& row : kScalars) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    // Level 19 first, so that a row that leaves the thresholds alone shows its values.
    GameInfo::SetLevel(19);
    GameInfo::SetLevel(row.level);
    EXPECT_EQ(GameInfo::Level(), row.level);
    EXPECT_EQ(GameInfo::PlaygroundSize(), row.size);
    EXPECT_EQ(GameInfo::GroundKind(), row.kind);
    EXPECT_EQ(GameInfo::StartingTile(), row.startTile);
    EXPECT_EQ(GameInfo::DragonStartingDirection(), row.facing);
    EXPECT_EQ(GameInfo::GoalTile(), row.goal);
    EXPECT_EQ(GameInfo::AttackTile(), row.attack);
    // 15 and 16 are the thresholds of level 19, selected just before. Level 1 has none of its own
    // and must still show them, while level 4 must replace them with 7 and 9.
    EXPECT_EQ(GameInfo::MinimumNumberOfStep(), row.minimum.value_or(15));
    EXPECT_EQ(GameInfo::IntermediateNumberOfStep(), row.intermediate.value_or(16));
    EXPECT_EQ(GameInfo::ShieldDecreasePoints(), row.shieldDecreasePoints);
  }
}

// Expected lists of a level, compared in order and not as sets. The starting forests and the fire
// directions are parallel: on level 20 the second forest, 29, burns from the second direction,
// north. Both lists must keep the same length and order when a level is edited.
struct ListRow {
  int level;
  std::vector<int> mountains;
  std::vector<int> forests;
  std::vector<int> startingForests;
  std::vector<D> fireFrom;
  std::vector<int> path;
  std::vector<P> optimal;
};

const ListRow kLists[] = {
    {1, {1, 4, 8, 13, 17}, {18, 19}, {}, {}, {2, 6, 11, 15}, {P::Up, P::Up, P::Left, P::Up}},
    {2, {1, 4, 17, 18}, {5, 16}, {}, {}, {2, 3, 5, 9, 13}, {}},
    {5, {5, 8, 10, 16, 17, 19}, {13, 18}, {}, {}, {}, {}},
    {6, {1, 10, 11, 16}, {14, 19}, {14}, {D::North}, {}, {}},
    {10, {1, 2, 7, 9, 15}, {3, 13, 19}, {19}, {D::SouthEast}, {}, {}},
    {13,
     {1, 9, 10, 12, 16, 22, 23, 28, 29, 35},
     {2, 18, 21, 34, 36},
     {18, 21, 36},
     {D::NorthEast, D::North, D::SouthEast},
     {},
     {}},
    {15,
     {3, 7, 11, 16, 22, 28, 29, 34, 35},
     {10, 19, 21, 23, 30, 32},
     {10, 19, 30, 32},
     {D::North, D::NorthEast, D::SouthWest, D::SouthEast},
     {},
     {}},
    {20,
     {1, 2, 3, 10, 16, 22, 25, 34, 36, 37},
     {9, 12, 14, 18, 24, 27, 29, 31, 33, 35},
     {14, 29, 31, 33},
     {D::NorthEast, D::North, D::SouthWest, D::SouthEast},
     {},
     {}},
};

TEST_F(GameInfoTest, SelectionRefillsEveryListInTableOrder) {
  for (const auto& row : kLists) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    // Level 1 first: every list of the row must replace, not extend, what was there.
    GameInfo::SetLevel(1);
    // Level 1 fills the path and the optimal moves, level 20 the fire lists, so between them each
    // list has held something before the row is selected. For the row of level 20 itself this
    // selects the same level twice, which would double any list that was appended to.
    GameInfo::SetLevel(20);
    GameInfo::SetLevel(row.level);
    EXPECT_THAT(GameInfo::Mountains(), ElementsAreArray(row.mountains));
    EXPECT_THAT(GameInfo::Forests(), ElementsAreArray(row.forests));
    EXPECT_THAT(GameInfo::StartingForests(), ElementsAreArray(row.startingForests));
    EXPECT_THAT(GameInfo::StartingFireDirection(), ElementsAreArray(row.fireFrom));
    EXPECT_THAT(GameInfo::Path(), ElementsAreArray(row.path));
    EXPECT_THAT(GameInfo::OptimalSequence(), ElementsAreArray(row.optimal));
  }
}

// Code may hold on to a list reference across a change of level. The references are taken once, on
// level 1, and must then show the contents of each later selection, so a selection has to refill
// the vectors and not put new ones in their place.
TEST_F(GameInfoTest, ListsStayTheSameObjectsAcrossSelectionsAndResets) {
  const std::vector<int>& path = GameInfo::Path();
  const std::vector<TileDirection>& fireFrom = GameInfo::StartingFireDirection();
  GameInfo::SetLevel(11);
  EXPECT_THAT(path, IsEmpty());
  EXPECT_THAT(fireFrom, ElementsAre(D::North, D::NorthEast));
  Engine::Application::Reset();
  // The addresses are compared as well as the contents, since a rebuilt list with equal values
  // would leave the old reference behind.
  EXPECT_EQ(&GameInfo::Path(), &path);
  EXPECT_THAT(path, ElementsAre(2, 6, 11, 15));
  EXPECT_THAT(fireFrom, IsEmpty());
}

TEST_F(GameInfoTest, LevelsWithoutStarsKeepTheThresholdsOfTheLevelBefore) {
  GameInfo::SetLevel(5);
  // Level 2 carries no thresholds, so the 8 and 10 of level 5 stay readable after the change.
  GameInfo::SetLevel(2);
  EXPECT_EQ(GameInfo::MinimumNumberOfStep(), 8);
  EXPECT_EQ(GameInfo::IntermediateNumberOfStep(), 10);
}

// The same expectations run twice: first on the state the fixture's reset leaves, then after level
// 18 has been selected and reset. Level 18 differs from level 1 in ground size, start tile and
// thresholds, so a partial reset would show.
TEST_F(GameInfoTest, FirstUseAndResetSelectLevelOneWithNoThresholds) {
  auto expectFresh = [] {
    EXPECT_EQ(GameInfo::Level(), 1);
    EXPECT_EQ(GameInfo::PlaygroundSize(), Size::Small);
    EXPECT_EQ(GameInfo::StartingTile(), 2);
    EXPECT_EQ(GameInfo::GoalTile(), 15);
    EXPECT_THAT(GameInfo::OptimalSequence(), ElementsAre(P::Up, P::Up, P::Left, P::Up));
    // Level 1 sets no thresholds, so the zeros come from the reset itself. Selecting level 1 after
    // another level would keep that level's numbers instead.
    EXPECT_EQ(GameInfo::MinimumNumberOfStep(), 0);
    EXPECT_EQ(GameInfo::IntermediateNumberOfStep(), 0);
  };
  expectFresh();
  GameInfo::SetLevel(18);
  Engine::Application::Reset();
  expectFresh();
}

TEST_F(GameInfoTest, AnyOtherNumberSelectsTheFallbackLevel) {
  for (int value : {0, 21, -3}) {
    SCOPED_TRACE(value);
    // Level 1 has a small ground, a goal, a path and optimal moves, all of which the fallback must
    // overwrite or empty.
    GameInfo::SetLevel(1);
    GameInfo::SetLevel(value);
    // The requested number is kept as it is, even though the data belongs to the fallback; queries
    // that compare the level number therefore see 0, 21 or -3.
    EXPECT_EQ(GameInfo::Level(), value);
    EXPECT_EQ(GameInfo::PlaygroundSize(), Size::Big);
    EXPECT_EQ(GameInfo::StartingTile(), 6);
    EXPECT_EQ(GameInfo::DragonStartingDirection(), D::NorthEast);
    EXPECT_EQ(GameInfo::GoalTile(), -1);
    EXPECT_EQ(GameInfo::AttackTile(), -1);
    EXPECT_THAT(GameInfo::Mountains(), ElementsAre(1, 2, 3, 7, 8, 10, 14, 15, 16, 36, 37));
    EXPECT_THAT(GameInfo::Forests(), ElementsAre(18, 24, 27, 28, 35));
    EXPECT_THAT(GameInfo::StartingForests(), ElementsAre(18, 27, 35));
    EXPECT_THAT(GameInfo::StartingFireDirection(), ElementsAre(D::South, D::North, D::SouthEast));
    EXPECT_THAT(GameInfo::Path(), IsEmpty());
    EXPECT_THAT(GameInfo::OptimalSequence(), IsEmpty());
    EXPECT_EQ(GameInfo::MinimumNumberOfStep(), 11);
    EXPECT_EQ(GameInfo::IntermediateNumberOfStep(), 13);
    EXPECT_TRUE(GameInfo::ShieldDecreasePoints());
  }
}

// The kind is the one fallback value that is drawn, and it is drawn by SetLevel, not by the
// getter. No seed is set: with four equally likely kinds, the chance that 200 draws miss one is
// about 4 * 0.75^200, too small to matter.
TEST_F(GameInfoTest, FallbackDrawsItsGroundKindAnewAtEachSelection) {
  std::set<int> kinds;
  for (int i = 0; i < 200; ++i) {
    GameInfo::SetLevel(0);
    kinds.insert(GameInfo::GroundKind());
  }
  EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4));
}

using Query = bool (*)();

// One query with the full set of levels where it holds. Levels absent from the set are checked
// too, as false, so a query that is true too often fails as well.
struct QueryCase {
  const char* name;
  Query query;
  std::set<int> trueOn;  // levels among 0..21 where the query holds
};

TEST_F(GameInfoTest, QueriesOnTheSelectedLevel) {
  // Level 6 and everything after it, plus 0 and 21, which stand for the fallback on either side of
  // the table.
  const std::set<int> lateLevels = {0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  const QueryCase cases[] = {
      {"IsShieldVisibile", &GameInfo::IsShieldVisibile, lateLevels},
      {"IsAttackEnabled", &GameInfo::IsAttackEnabled, lateLevels},
      {"IsFireCounterEnabled", &GameInfo::IsFireCounterEnabled, lateLevels},
      {"ArePointsEnabled",
       &GameInfo::ArePointsEnabled,
       {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
      {"IsGoalLevel", &GameInfo::IsGoalLevel, {1, 2, 3, 4, 5}},
      {"IsEnlightedPath", &GameInfo::IsEnlightedPath, {1, 2}},
      {"IsGuidedTutorial", &GameInfo::IsGuidedTutorial, {1}},
      {"IsMissionTutorialLevel", &GameInfo::IsMissionTutorialLevel, {1}},
      {"IsForestTutorialLevel", &GameInfo::IsForestTutorialLevel, {2}},
      {"IsMountainTutorialLevel", &GameInfo::IsMountainTutorialLevel, {3}},
      {"IsPointTutorialLevel", &GameInfo::IsPointTutorialLevel, {4}},
      {"IsFireTutorialLevel", &GameInfo::IsFireTutorialLevel, {6}},
      {"IsGoalTutorialLevel", &GameInfo::IsGoalTutorialLevel, {8}},
      {"IsMultipleFiresTutorialLevel", &GameInfo::IsMultipleFiresTutorialLevel, {11}},
      {"IsExtendedFiresTutorialLevel", &GameInfo::IsExtendedFiresTutorialLevel, {16}},
      {"IsMomentFiresTutorialLevel", &GameInfo::IsMomentFiresTutorialLevel, {17}},
  };
  for (int level = 0; level <= 21; ++level) {
    GameInfo::SetLevel(level);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " on level " + std::to_string(level));
      EXPECT_EQ(c.query(), c.trueOn.count(level) == 1);
    }
  }
}

TEST_F(GameInfoTest, QueriesOnAnyLevelNumberIgnoreTheSelection) {
  // Level 15 has a big ground, so a query that read the selection instead of its argument would
  // answer false for 1 to 10.
  GameInfo::SetLevel(15);
  using NumberQuery = bool (*)(int);
  struct Case {
    const char* name;
    NumberQuery query;
    std::set<int> trueOn;  // among -2..22
  };
  // The first two differ below 1: IsPlaygroundSizeSmall is false for -2 and -1, while IsLevelSmall
  // is true for them and false only for 0 among the numbers up to 10.
  const Case cases[] = {
      {"IsPlaygroundSizeSmall", &GameInfo::IsPlaygroundSizeSmall, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"IsLevelSmall", &GameInfo::IsLevelSmall, {-2, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"IsLevelWithPoint", &GameInfo::IsLevelWithPoint, {0,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                         13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
  };
  for (const auto& c : cases)
    for (int number = -2; number <= 22; ++number) {
      SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(number) + ")");
      EXPECT_EQ(c.query(number), c.trueOn.count(number) == 1);
    }
}

// The tiles are chosen because they change role between the two levels: 17 is a mountain on level
// 2 and a forest on level 3, and 9 goes from the path to a mountain. An answer left over from
// level 2 would fail in the second half.
TEST_F(GameInfoTest, TileQueriesReadTheSelectedLevel) {
  GameInfo::SetLevel(2);
  EXPECT_TRUE(GameInfo::IsTileMountain(17));
  EXPECT_FALSE(GameInfo::IsTileMountain(5));
  EXPECT_TRUE(GameInfo::IsTileForest(5));
  EXPECT_FALSE(GameInfo::IsTileForest(17));
  EXPECT_TRUE(GameInfo::IsTileInPath(9));
  EXPECT_FALSE(GameInfo::IsTileInPath(6));

  GameInfo::SetLevel(3);
  EXPECT_TRUE(GameInfo::IsTileMountain(9));
  EXPECT_FALSE(GameInfo::IsTileMountain(17));
  EXPECT_TRUE(GameInfo::IsTileForest(17));
  EXPECT_FALSE(GameInfo::IsTileInPath(9));
}

// Level 1 has four moves, at indexes 0 to 3, so -1 and 4 are outside. Level 2 has no moves at all
// and index 0 is already past the end. Callers get AirAttack there instead of an invalid read.
TEST_F(GameInfoTest, OptimalPathGivesAirAttackPastEitherEnd) {
  struct Case {
    int level;
    int index;
    PuzzleActionType expected;
  };
  const Case cases[] = {
      {1, -1, P::AirAttack}, {1, 0, P::Up},        {1, 2, P::Left},       {1, 3, P::Up},
      {1, 4, P::AirAttack},  {2, 0, P::AirAttack}, {2, -1, P::AirAttack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", index " + std::to_string(c.index));
    GameInfo::SetLevel(c.level);
    EXPECT_EQ(GameInfo::GetActionInOptimalPath(c.index), c.expected);
  }
}

}  // namespace
