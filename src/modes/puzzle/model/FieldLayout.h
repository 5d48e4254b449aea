// The fixed part of a puzzle level's field, as its rules read it: which tiles the ground
// has and what each one is, which tile lies beside which, where the dragon starts and
// which forests catch fire when the level opens. It is made once per level and shared,
// read-only, by every state of the field played on it. Tile numbers are those of HexGrid;
// 0 stands for "no tile" wherever a tile is asked for.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/TileDirection.h"

namespace Tarnvale::PuzzleMode {

class FieldLayout {
 public:
  static constexpr int MAX_TILES = 37;  // the big ground

  enum class Kind : std::uint8_t { None = 0, Terrain, Mountain, Forest };

  struct StartingFire {
    int tile = 0;
    TileDirection from = TileDirection::South;  // the side the fire comes from
    bool operator==(const StartingFire&) const = default;
  };

  // A field without tiles.
  FieldLayout() = default;
  // The level selected in the catalogue, on a ground of `size`.
  static FieldLayout OfSelection(GameInfo::GroundSize size);
  // Any level number, read from the level table without selecting it; a number outside
  // 1..LAST_LEVEL is the fallback level, as a selection of it would be.
  static FieldLayout OfLevel(int level);

  int TileCount() const { return tileCount_; }
  // None outside the ground and for a tile it lacks.
  Kind KindOf(int tile) const {
    return tile >= 1 && tile <= tileCount_ ? kinds_[static_cast<std::size_t>(tile)] : Kind::None;
  }
  bool HasTile(int tile) const { return KindOf(tile) != Kind::None; }
  // The tile beside `tile` on one side; 0 at the edge, where the ground lacks that tile,
  // off the ground and for a side outside South..SouthEast.
  int Neighbour(int tile, TileDirection side) const {
    const int s = static_cast<int>(side) - 1;
    if (tile < 1 || tile > tileCount_ || s < 0 || s >= 6) return 0;
    return neighbours_[static_cast<std::size_t>(tile)][static_cast<std::size_t>(s)];
  }
  int StartingTile() const { return startingTile_; }
  TileDirection StartingFacing() const { return startingFacing_; }
  // In the order they are lit.
  const std::vector<StartingFire>& StartingFires() const { return startingFires_; }

  // The same field without one of its tiles: a ground that lacks it.
  void RemoveTile(int tile);

  bool operator==(const FieldLayout&) const = default;

 private:
  FieldLayout(GameInfo::GroundSize size, const std::vector<int>& mountains, const std::vector<int>& forests,
              int startingTile, TileDirection startingFacing, const std::vector<int>& startingForests,
              const std::vector<TileDirection>& startingFireDirection);

  int tileCount_ = 0;
  std::array<Kind, MAX_TILES + 1> kinds_{};
  std::array<std::array<std::int8_t, 6>, MAX_TILES + 1> neighbours_{};
  int startingTile_ = 0;
  TileDirection startingFacing_ = TileDirection::South;
  std::vector<StartingFire> startingFires_;
};

}  // namespace Tarnvale::PuzzleMode
