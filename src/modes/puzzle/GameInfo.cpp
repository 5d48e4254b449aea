/*
 * Keeps the description of the one selected level and answers the puzzle components' questions
 * about it. SetLevel copies a row of the level table into a single static object, from which the
 * getters return plain values by copy and lists by reference. The level tests compare the selected
 * number, so their answers change with the next selection. A reset of the statics goes through the
 * same selection code and ends on level 1.
 */
#include "modes/puzzle/GameInfo.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "modes/puzzle/LevelTable.h"

namespace Tarnvale::PuzzleMode {
namespace {
// Selecting a level overwrites these defaults, except that the two step counts stay 0 until a row
// brings its own.
struct Scalars {
  int level = 0;
  GameInfo::GroundSize playgroundSize = GameInfo::GroundSize::Small;
  int groundKind = 1;
  int startingTile = 0;
  TileDirection dragonStartingDirection = TileDirection::South;
  int goalTile = -1;
  int attackTile = -1;
  bool shieldDecreasePoints = false;
  int minimumNumberOfStep = 0;
  int intermediateNumberOfStep = 0;
};

// The lists are kept apart from the scalars so that a reset can start the scalars afresh
// while every reference handed out to a list stays valid.
struct Description {
  Scalars scalars;
  std::vector<int> mountains;
  std::vector<int> forests;
  std::vector<int> startingForests;
  std::vector<TileDirection> startingFireDirection;
  std::vector<int> path;
  std::vector<PuzzleActionType> optimalSequence;
};

void Select(Description& d, int value) {
  Scalars& s = d.scalars;
  // The number is kept as passed even when the table answers with the fallback row, so after
  // SetLevel(25) Level() returns 25, not 0.
  s.level = value;
  const LevelTable::Row& row = LevelTable::ForLevel(value);
  s.playgroundSize = row.size;
  // The upper bound is exclusive, so the draw gives 1 to 4. It is made once per selection and
  // stored, so all tiles agree on the kind, but selecting the same level again may change it.
  s.groundKind = row.groundKind == LevelTable::RANDOM_GROUND_KIND ? Engine::Random::Range(1, 5) : row.groundKind;
  s.startingTile = row.startingTile;
  s.dragonStartingDirection = row.startingDirection;
  s.goalTile = row.goalTile;
  s.attackTile = row.attackTile;
  // Assigning refills the existing vectors, so references to them stay valid; iterators and
  // pointers to elements may not.
  d.mountains = row.mountains;
  d.forests = row.forests;
  // Each table pair is split over two lists that must be cleared and filled together: with fires
  // on tiles 7 and 12, index 1 means tile 12 in one list and its side in the other.
  d.startingForests.clear();
  d.startingFireDirection.clear();
  for (const auto& [tile, from] : row.burningAtStart) {
    d.startingForests.push_back(tile);
    d.startingFireDirection.push_back(from);
  }
  d.path = row.path;
  d.optimalSequence = row.optimalSequence;
  s.shieldDecreasePoints = row.shieldDecreasePoints;
  // Levels without stars leave the thresholds of the level selected before them.
  if (row.minimumNumberOfStep) s.minimumNumberOfStep = *row.minimumNumberOfStep;
  if (row.intermediateNumberOfStep) s.intermediateNumberOfStep = *row.intermediateNumberOfStep;
}

void StartAfresh(Description& d) {
  // Needed because Select leaves the step counts alone when a row has none; without it a reset
  // could keep those of an earlier level.
  d.scalars = Scalars{};
  Select(d, 1);
}

// The first description is built in a local object because calling S() while its static is still
// being initialised would re-enter the initialisation. The reset hook may call S(), as long as it
// runs later; it is registered just once.
Description& S() {
  static Description d = [] {
    Engine::Statics::OnReset([] { StartAfresh(S()); });
    Description first;
    StartAfresh(first);
    return first;
  }();
  return d;
}

bool Contains(const std::vector<int>& tiles, int tile) {
  return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

int L() { return S().scalars.level; }
}  // namespace

int GameInfo::Level() { return L(); }
void GameInfo::SetLevel(int value) { Select(S(), value); }

GameInfo::GroundSize GameInfo::PlaygroundSize() { return S().scalars.playgroundSize; }
int GameInfo::GroundKind() { return S().scalars.groundKind; }
int GameInfo::StartingTile() { return S().scalars.startingTile; }
TileDirection GameInfo::DragonStartingDirection() { return S().scalars.dragonStartingDirection; }
int GameInfo::GoalTile() { return S().scalars.goalTile; }
int GameInfo::AttackTile() { return S().scalars.attackTile; }

const std::vector<int>& GameInfo::Mountains() { return S().mountains; }
const std::vector<int>& GameInfo::Forests() { return S().forests; }
const std::vector<int>& GameInfo::StartingForests() { return S().startingForests; }
const std::vector<TileDirection>& GameInfo::StartingFireDirection() { return S().startingFireDirection; }
const std::vector<int>& GameInfo::Path() { return S().path; }
const std::vector<PuzzleActionType>& GameInfo::OptimalSequence() { return S().optimalSequence; }

bool GameInfo::ShieldDecreasePoints() { return S().scalars.shieldDecreasePoints; }
int GameInfo::MinimumNumberOfStep() { return S().scalars.minimumNumberOfStep; }
int GameInfo::IntermediateNumberOfStep() { return S().scalars.intermediateNumberOfStep; }

// Level 0 is treated like a late level throughout.
bool GameInfo::IsShieldVisibile() { return L() > 5 || L() == 0; }
bool GameInfo::IsAttackEnabled() { return L() > 5 || L() == 0; }
bool GameInfo::IsFireCounterEnabled() { return L() > 5 || L() == 0; }
bool GameInfo::ArePointsEnabled() { return L() > 3 || L() == 0; }
// Levels 1 to 5. Zero is excluded explicitly, so the fallback level is judged by its fires. Levels
// 4 and 5 are goal levels that already give stars.
bool GameInfo::IsGoalLevel() { return L() != 0 && L() < 6; }
bool GameInfo::IsEnlightedPath() { return L() == 1 || L() == 2; }
bool GameInfo::IsGuidedTutorial() { return L() == 1; }
bool GameInfo::IsMissionTutorialLevel() { return L() == 1; }
bool GameInfo::IsForestTutorialLevel() { return L() == 2; }
bool GameInfo::IsMountainTutorialLevel() { return L() == 3; }
bool GameInfo::IsPointTutorialLevel() { return L() == 4; }
bool GameInfo::IsFireTutorialLevel() { return L() == 6; }
bool GameInfo::IsGoalTutorialLevel() { return L() == 8; }
bool GameInfo::IsMultipleFiresTutorialLevel() { return L() == 11; }
bool GameInfo::IsExtendedFiresTutorialLevel() { return L() == 16; }
bool GameInfo::IsMomentFiresTutorialLevel() { return L() == 17; }

bool GameInfo::IsTileMountain(int tileIndex) { return Contains(S().mountains, tileIndex); }
bool GameInfo::IsTileForest(int tileIndex) { return Contains(S().forests, tileIndex); }
bool GameInfo::IsTileInPath(int tileIndex) { return Contains(S().path, tileIndex); }

PuzzleActionType GameInfo::GetActionInOptimalPath(int index) {
  const auto& sequence = S().optimalSequence;
  // With a sequence of four, indexes 0 to 3 are read from it, while -1 and 4 give AirAttack.
  if (index < 0 || index >= static_cast<int>(sequence.size())) return PuzzleActionType::AirAttack;
  return sequence[static_cast<std::size_t>(index)];
}

// Takes a number because the controller asks about the next level before selecting it.
bool GameInfo::IsPlaygroundSizeSmall(int levelNumber) { return levelNumber >= 1 && levelNumber <= 10; }
bool GameInfo::IsLevelSmall(int index) { return index != 0 && index < 11; }
// The same rule as ArePointsEnabled, for a level that need not be selected; the two have to change
// together.
bool GameInfo::IsLevelWithPoint(int index) { return index == 0 || index > 3; }

}  // namespace Tarnvale::PuzzleMode
