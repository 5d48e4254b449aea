// The built-in rows of the puzzle levels, as the level catalogue copies them into its
// description on every selection.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/TileDirection.h"

namespace Tarnvale::PuzzleMode {

class LevelTable {
 public:
  static constexpr int RANDOM_GROUND_KIND = 0;

  struct Row {
    GameInfo::GroundSize size = GameInfo::GroundSize::Big;
    int groundKind = RANDOM_GROUND_KIND;  // RANDOM_GROUND_KIND: drawn from 1..4 each time
    int startingTile = 0;
    TileDirection startingDirection = TileDirection::South;
    int goalTile = -1;
    int attackTile = -1;
    std::vector<int> mountains;
    std::vector<int> forests;
    std::vector<std::pair<int, TileDirection>> burningAtStart;  // tile, side the fire comes from
    // Absent on the levels without stars: the catalogue then keeps its earlier values.
    std::optional<int> minimumNumberOfStep;
    std::optional<int> intermediateNumberOfStep;
    bool shieldDecreasePoints = false;
    std::vector<int> path;
    std::vector<PuzzleActionType> optimalSequence;
  };

  // The row of a level 1..GameInfo::LAST_LEVEL; the fallback row for any other number.
  static const Row& ForLevel(int level);
};

}  // namespace Tarnvale::PuzzleMode
