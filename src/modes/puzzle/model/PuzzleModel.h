// The rules of a puzzle level's field, apart from everything that shows them: the
// dragon's tile and facing, how far each forest burns, the hits the dragon takes and the
// state of the run. The scene's ground takes the steps one at a time, when its
// animations let it; Step and Run take a whole block or a whole program at once, in the
// same order: the block itself (a move, a turn, or an air attack with its blast down the
// line), then the fire step, then the damage check. A state is a small value that refers
// to the layout of its level; copying it is how a search branches.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/TileDirection.h"
#include "modes/puzzle/model/FieldLayout.h"
#include "modes/puzzle/model/ForestState.h"
#include "modes/puzzle/model/LevelState.h"

namespace Tarnvale::PuzzleMode {

class PuzzleModel {
 public:
  // Seconds the ground waits after each step of a run.
  static constexpr double MOVE_DURATION = 0.8;
  static constexpr double TURN_DURATION = 0.3;
  static constexpr double ATTACK_DURATION = 2.0;
  static constexpr double ATTACK_DURATION_PER_FOREST = 0.3;
  static constexpr double FIRE_WAIT_BURNED = 0.5;
  static constexpr double FIRE_WAIT_UNCHANGED = 0.2;
  static constexpr double DAMAGE_WAIT_HURT = 0.6;
  static constexpr double DAMAGE_WAIT_UNHURT = 0.3;
  static constexpr double ATTACK_WAIT = 0.2;
  // The run that goes on after a blast waits these two before its fire step.
  static constexpr double RESTART_FIRST_WAIT = 0.5;
  static constexpr double RESTART_SECOND_WAIT = 0.25;
  static constexpr int LIFE_MAX = 4;  // hits after which the dragon's life ends
  // Tiles in front of the dragon, at most: a line across the big ground.
  static constexpr int MAX_LINE = 6;

  // Tiles in the order they were added.
  class TileList {
   public:
    const std::int8_t* begin() const { return tiles_.data(); }
    const std::int8_t* end() const { return tiles_.data() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    int operator[](std::size_t i) const { return tiles_[i]; }
    void Add(int tile) { tiles_[count_++] = static_cast<std::int8_t>(tile); }
    void Remove(int tile);
    void Clear() { count_ = 0; }
    bool operator==(const TileList& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

   private:
    std::array<std::int8_t, FieldLayout::MAX_TILES> tiles_{};
    std::uint8_t count_ = 0;
  };

  // A block as it starts.
  struct Block {
    double seconds = 0;  // the ground's wait for it, unless the blast of an air attack cuts it short
    bool moved = false;
    // An air attack: the tile in front (0 facing the edge, where it does nothing), the
    // distance of the first forest in line (-1 for none) and the forests in line up to
    // the edge, the ones behind a mountain too.
    int front = 0;
    int firstForestDistance = -1;
    int forestsInLine = 0;
  };
  // What the blast of an air attack does on reaching a tile.
  enum class BlastHit : std::uint8_t {
    Ends,     // no tile, or a mountain: the blast stops there
    Passes,   // open ground: it goes on at once
    PutsOut,  // a forest is put out (burning or not); the blast goes on once it has passed
  };
  struct FireStep {
    bool burned = false;  // a forest caught fire or grew
    double seconds = 0;
  };
  struct DamageCheck {
    bool hurt = false;       // the dragon stands in fire
    bool lifeEnded = false;  // with the last hit of its life
    double seconds = 0;
  };
  // A forest that catches fire or grows, as its tile shows it: the fire comes from `from`.
  struct Burn {
    int tile = 0;
    TileDirection from = TileDirection::South;
    bool operator==(const Burn&) const = default;
  };

  // One whole block, for those who follow the time a run takes.
  struct StepReport {
    PuzzleActionType action = PuzzleActionType::Up;
    TileDirection facing = TileDirection::South;  // the dragon's, after the block
    Block block;
    // The blast went down the line, which cuts the ground's wait for the block short.
    bool blast = false;
    std::uint8_t blastedForests = 0;
    std::array<std::int8_t, MAX_LINE> forests{};  // the forests it reached, in order
    FireStep fire;
    DamageCheck damage;
  };

  // A field without tiles.
  PuzzleModel();
  // The level's start: the dragon on its tile, no fire yet, the run stopped. The model
  // refers to `layout`, which must outlive it and its copies.
  explicit PuzzleModel(const FieldLayout& layout);

  // ---- The steps, in the order the ground takes them --------------------------------
  // The level opens (or is relit after a reset): its starting fires catch.
  void LightStartingFires(std::vector<Burn>* burns = nullptr);
  // Back to the level's start; the run stops.
  void Reset();
  // A program is handed over.
  void BeginRun();
  // A block starts: a move or a turn takes effect at once; an air attack only looks down
  // the line, and its blast reaches the tiles with BlastReaches.
  Block BeginBlock(PuzzleActionType action);
  // The blast of the air attack reaches `tile`, coming from the dragon's side.
  BlastHit BlastReaches(int tile);
  // The next tile down the line of the blast; 0 at the edge.
  int NextInLine(int tile) const { return layout_->Neighbour(tile, facing_); }
  // The fire grows and spreads one step.
  FireStep ExpandFire(std::vector<Burn>* burns = nullptr);
  // A hit if the dragon stands in fire; the last hit of its life ends the run.
  DamageCheck CheckDamage();
  // The dragon's life has ended: the run stops.
  void EndLife() { state_ = LevelState::LifeEnded; }
  // The last block has run.
  void EndRun();

  // ---- Whole blocks -----------------------------------------------------------------
  // One block with its blast, fire step and damage check.
  StepReport Step(PuzzleActionType action);
  // A whole program handed over, up to its end or the end of the life. `reports`, if
  // given, receives one report for every block that started.
  void Run(std::span<const PuzzleActionType> program, std::vector<StepReport>* reports = nullptr);

  // ---- The field --------------------------------------------------------------------
  const FieldLayout& Layout() const { return *layout_; }
  LevelState State() const { return state_; }
  int Tile() const { return tile_; }
  TileDirection Facing() const { return facing_; }
  ForestState StateOf(int tile) const {
    return layout_->HasTile(tile) ? static_cast<ForestState>(forests_[static_cast<std::size_t>(tile)])
                                  : ForestState::Normal;
  }
  // The side the fire of a burning forest came from, as it caught fire or grew; none for
  // a forest that does not burn.
  TileDirection BurningFrom(int tile) const;
  // The forests of each fire stage, in the order they entered it: half burning, fully
  // burning, and fully burning and spreading.
  const TileList& HalfBurningForests() const { return half_; }
  const TileList& FullBurningForests() const { return full_; }
  const TileList& BurningForests() const { return burning_; }
  int FireCount() const { return fireCount_; }  // forests burning
  int Damage() const { return damage_; }        // hits since the level's start or reset
  int Life() const { return life_; }            // hits counted against the life, up to LIFE_MAX

  // The same field in the same state, on the same layout.
  bool operator==(const PuzzleModel&) const = default;

 private:
  enum Stage : std::uint8_t { NONE, HALF, FULL, BURNING };

  TileList& ListOf(Stage stage);
  void MoveTo(int tile, Stage stage);
  void BurnForest(TileDirection from, int tile, std::vector<Burn>* burns);
  void SpreadFire(int tile, std::vector<Burn>* burns);
  void ShowBurn(int tile, TileDirection from, std::vector<Burn>* burns);
  bool MoveDragon(TileDirection side);

  const FieldLayout* layout_;
  LevelState state_ = LevelState::Stop;
  int tile_ = 0;
  TileDirection facing_ = TileDirection::South;
  int damage_ = 0;  // since the level's start or its last reset
  int life_ = 0;
  int fireCount_ = 0;
  // Forests that caught fire or grew during the fire step under way: they move on only
  // at the next one.
  std::uint64_t burnedThisStep_ = 0;
  std::array<std::uint8_t, FieldLayout::MAX_TILES + 1> forests_{};      // ForestState
  std::array<std::uint8_t, FieldLayout::MAX_TILES + 1> burningFrom_{};  // TileDirection, 0 for none yet
  std::array<Stage, FieldLayout::MAX_TILES + 1> stages_{};
  TileList half_;
  TileList full_;
  TileList burning_;
};

}  // namespace Tarnvale::PuzzleMode
