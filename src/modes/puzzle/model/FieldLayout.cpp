/*
 * Turns a level's lists of tiles into tables indexed by tile number, so that a tile's kind and its
 * six neighbours are found without a search. OfSelection and OfLevel only gather the lists, from
 * the current selection or from a row of the level table; the private constructor does the
 * building. Entry 0 of both tables stays unused, since tiles count from 1.
 */
#include "modes/puzzle/model/FieldLayout.h"

#include <algorithm>

#include "modes/puzzle/HexGrid.h"
#include "modes/puzzle/LevelTable.h"

namespace Tarnvale::PuzzleMode {
namespace {
bool Contains(const std::vector<int>& tiles, int tile) {
  return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}
}  // namespace

FieldLayout::FieldLayout(GameInfo::GroundSize size, const std::vector<int>& mountains, const std::vector<int>& forests,
                         int startingTile, TileDirection startingFacing, const std::vector<int>& startingForests,
                         const std::vector<TileDirection>& startingFireDirection)
    : startingTile_(startingTile), startingFacing_(startingFacing) {
  const HexGrid grid(size);
  tileCount_ = grid.TileCount();
  for (int tile = 1; tile <= tileCount_; ++tile) {
    // A tile in both lists is a mountain, as the tile itself decides.
    Kind kind = Kind::Terrain;
    if (Contains(mountains, tile))
      kind = Kind::Mountain;
    else if (Contains(forests, tile))
      kind = Kind::Forest;
    kinds_[static_cast<std::size_t>(tile)] = kind;
    for (int side = 1; side <= 6; ++side) {
      const auto next = grid.Neighbour(tile, static_cast<TileDirection>(side));
      // Sides count from 1, columns from 0. A missing neighbour becomes 0, which is no tile's
      // number, so a walk along a line can end on it.
      neighbours_[static_cast<std::size_t>(tile)][static_cast<std::size_t>(side - 1)] =
          static_cast<std::int8_t>(next.value_or(0));
    }
  }
  for (std::size_t i = 0; i < startingForests.size(); ++i) {
    // A skipped entry still counts in i, which keeps the two lists paired: forests {0, 5} with
    // directions {North, South} light tile 5 from the South.
    if (startingForests[i] <= 0) continue;
    const TileDirection from = i < startingFireDirection.size() ? startingFireDirection[i] : TileDirection::South;
    startingFires_.push_back({startingForests[i], from});
  }
}

FieldLayout FieldLayout::OfSelection(GameInfo::GroundSize size) {
  return FieldLayout(size, GameInfo::Mountains(), GameInfo::Forests(), GameInfo::StartingTile(),
                     GameInfo::DragonStartingDirection(), GameInfo::StartingForests(),
                     GameInfo::StartingFireDirection());
}

FieldLayout FieldLayout::OfLevel(int level) {
  const LevelTable::Row& row = LevelTable::ForLevel(level);
  std::vector<int> startingForests;
  std::vector<TileDirection> startingFireDirection;
  for (const auto& [tile, from] : row.burningAtStart) {
    startingForests.push_back(tile);
    startingFireDirection.push_back(from);
  }
  return FieldLayout(row.size, row.mountains, row.forests, row.startingTile, row.startingDirection, startingForests,
                     startingFireDirection);
}

void FieldLayout::RemoveTile(int tile) {
  if (!HasTile(tile)) return;
  // tileCount_ is left as it is, so the other tiles keep their numbers.
  kinds_[static_cast<std::size_t>(tile)] = Kind::None;
  // Links into the gap are cut, so a move or a blast stops there as it does at the edge.
  for (auto& sides : neighbours_)
    for (auto& next : sides)
      if (next == tile) next = 0;
}

}  // namespace Tarnvale::PuzzleMode
