// The puzzle levels: one level is selected at a time, and every puzzle component reads
// its description (ground, mountains, forests, fires, dragon start, goal, star
// thresholds) while it sets itself up. Selecting a level rewrites the description from
// the built-in level table; first use selects level 1.
#pragma once

#include <cstdint>
#include <vector>

#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/TileDirection.h"

namespace Tarnvale::PuzzleMode {

class GameInfo {
 public:
  enum class GroundSize : std::int32_t {
    Small = 0,  // 19 tiles
    Big = 1,    // 37 tiles
  };

  static constexpr int LAST_LEVEL = 20;

  // Palette positions of the four movement blocks on levels without the air attack.
  static constexpr float UP_X_RED_POSITION = -378.0f;
  static constexpr float DOW_X_RED_POSITION = -126.0f;
  static constexpr float LEFT_X_RED_POSITION = 126.0f;
  static constexpr float RIGHT_X_RED_POSITION = 378.0f;

  static int Level();
  // Any number outside 1..LAST_LEVEL selects the fallback level on the big ground.
  static void SetLevel(int value);

  static GroundSize PlaygroundSize();
  static int GroundKind();  // 1 grass, 2 sand, 3 earth, 4 snow
  static int StartingTile();
  static TileDirection DragonStartingDirection();
  static int GoalTile();    // -1 for none
  static int AttackTile();  // -1 for none

  // The lists live for the whole run; a selection refills them in place.
  static const std::vector<int>& Mountains();
  static const std::vector<int>& Forests();
  static const std::vector<int>& StartingForests();
  // Read pairwise with StartingForests: the side each starting fire comes from.
  static const std::vector<TileDirection>& StartingFireDirection();
  static const std::vector<int>& Path();
  static const std::vector<PuzzleActionType>& OptimalSequence();

  static bool ShieldDecreasePoints();
  // Fewer blocks than this earn three stars; fewer than the intermediate one, two.
  static int MinimumNumberOfStep();
  static int IntermediateNumberOfStep();

  static bool IsShieldVisibile();
  static bool IsAttackEnabled();
  static bool IsFireCounterEnabled();
  static bool ArePointsEnabled();
  static bool IsGoalLevel();
  static bool IsEnlightedPath();
  static bool IsGuidedTutorial();
  static bool IsMissionTutorialLevel();
  static bool IsForestTutorialLevel();
  static bool IsMountainTutorialLevel();
  static bool IsPointTutorialLevel();
  static bool IsFireTutorialLevel();
  static bool IsGoalTutorialLevel();
  static bool IsMultipleFiresTutorialLevel();
  static bool IsExtendedFiresTutorialLevel();
  static bool IsMomentFiresTutorialLevel();

  static bool IsTileMountain(int tileIndex);
  static bool IsTileForest(int tileIndex);
  static bool IsTileInPath(int tileIndex);

  // AirAttack past either end of the sequence: the guided tutorial reads that as "no
  // more guided blocks".
  static PuzzleActionType GetActionInOptimalPath(int index);

  // Rules on any level number; they do not look at the selection.
  static bool IsPlaygroundSizeSmall(int levelNumber);
  static bool IsLevelSmall(int index);
  static bool IsLevelWithPoint(int index);
};

}  // namespace Tarnvale::PuzzleMode
