/*
 * Plays out moves, air attacks, fire and damage on a fixed layout. A forest's fire is held twice:
 * forests_ has the state its tile shows, while stages_ and the three lists decide what the fire
 * does at the next step. Step takes a block through BeginBlock, the blast, ExpandFire and
 * CheckDamage in that order, so a forest put out by the blast can be lit again by a neighbour
 * within the same block. Run repeats this until the program or the life ends.
 */
#include "modes/puzzle/model/PuzzleModel.h"

#include <algorithm>

#include "modes/puzzle/HexGrid.h"

namespace Tarnvale::PuzzleMode {
namespace {
using Kind = FieldLayout::Kind;

// The order in which a forest passes its fire to its neighbours; it decides which of two
// burning forests lights a third, and so the side its fire is shown coming from.
constexpr TileDirection kSpreadOrder[] = {TileDirection::South, TileDirection::SouthWest, TileDirection::NorthWest,
                                          TileDirection::North, TileDirection::NorthEast, TileDirection::SouthEast};

// Tile numbers go up to 37, so the shifted one has to be 64 bits wide.
std::uint64_t Bit(int tile) { return std::uint64_t{1} << tile; }

const FieldLayout& NoTiles() {
  // Static, because a default-made model keeps a pointer to it.
  static const FieldLayout none;
  return none;
}
}  // namespace

void PuzzleModel::TileList::Remove(int tile) {
  // Closes the gap and keeps the order of the rest, which is the order the fire step visits them
  // in. A tile that is not listed changes nothing.
  auto* last = std::remove(tiles_.data(), tiles_.data() + count_, static_cast<std::int8_t>(tile));
  count_ = static_cast<std::uint8_t>(last - tiles_.data());
}

PuzzleModel::PuzzleModel() : PuzzleModel(NoTiles()) {}

PuzzleModel::PuzzleModel(const FieldLayout& layout) : layout_(&layout) {
  tile_ = layout.StartingTile();
  facing_ = layout.StartingFacing();
}

TileDirection PuzzleModel::BurningFrom(int tile) const {
  return layout_->HasTile(tile) ? static_cast<TileDirection>(burningFrom_[static_cast<std::size_t>(tile)])
                                : static_cast<TileDirection>(0);
}

// ---- Level start, reset ----------------------------------------------------------------

void PuzzleModel::LightStartingFires(std::vector<Burn>* burns) {
  for (const auto& fire : layout_->StartingFires()) BurnForest(fire.from, fire.tile, burns);
  // Cleared so that the first fire step can already grow these fires; with their bits still set,
  // BurnForest would hold them at HALF for one step more.
  burnedThisStep_ = 0;
}

// No fire is lit here: LightStartingFires has to follow for the level's opening state.
void PuzzleModel::Reset() { *this = PuzzleModel(*layout_); }

// ---- Program runs ----------------------------------------------------------------------

void PuzzleModel::BeginRun() { state_ = LevelState::Play; }

void PuzzleModel::EndRun() {
  if (state_ != LevelState::LifeEnded) state_ = LevelState::SequenceEnded;
}

PuzzleModel::Block PuzzleModel::BeginBlock(PuzzleActionType action) {
  switch (action) {
    case PuzzleActionType::Up:
      return {.seconds = MOVE_DURATION, .moved = MoveDragon(facing_)};
    case PuzzleActionType::Down:
      // The dragon backs away and its facing stays the same.
      return {.seconds = MOVE_DURATION, .moved = MoveDragon(HexGrid::OppositeSide(facing_))};
    case PuzzleActionType::Left:
      facing_ = HexGrid::NextSideCounterClockwise(facing_);
      return {.seconds = TURN_DURATION};
    case PuzzleActionType::Right:
      facing_ = HexGrid::NextSideClockwise(facing_);
      return {.seconds = TURN_DURATION};
    case PuzzleActionType::AirAttack:
      break;
  }
  Block block;
  block.front = layout_->Neighbour(tile_, facing_);
  // Facing the edge, the block keeps its defaults and takes 0 seconds.
  if (!block.front) return block;
  // Mountains stop the blast but not the count: every forest up to the edge makes the
  // attack last longer.
  int distance = 1;
  for (int at = block.front; at; at = layout_->Neighbour(at, facing_), ++distance) {
    if (layout_->KindOf(at) != Kind::Forest) continue;
    if (block.forestsInLine == 0) block.firstForestDistance = distance;
    ++block.forestsInLine;
  }
  // Two forests in line give 2 * 0.3 + 2.0 = 2.6 seconds.
  block.seconds = block.forestsInLine * ATTACK_DURATION_PER_FOREST + ATTACK_DURATION;
  return block;
}

bool PuzzleModel::MoveDragon(TileDirection side) {
  const int next = layout_->Neighbour(tile_, side);
  // Forests can be entered even while they burn; CheckDamage then counts the hit.
  if (!layout_->HasTile(next) || layout_->KindOf(next) == Kind::Mountain) return false;
  tile_ = next;
  return true;
}

PuzzleModel::BlastHit PuzzleModel::BlastReaches(int tile) {
  const Kind kind = layout_->KindOf(tile);
  if (kind == Kind::None || kind == Kind::Mountain) return BlastHit::Ends;
  if (kind != Kind::Forest) return BlastHit::Passes;
  MoveTo(tile, NONE);
  const auto i = static_cast<std::size_t>(tile);
  // Only a burning forest was counted, so putting out a fresh one must not lower the count.
  if (forests_[i] != static_cast<std::uint8_t>(ForestState::Normal)) --fireCount_;
  forests_[i] = static_cast<std::uint8_t>(ForestState::Normal);
  burningFrom_[i] = 0;
  return BlastHit::PutsOut;
}

PuzzleModel::DamageCheck PuzzleModel::CheckDamage() {
  DamageCheck check;
  check.hurt = StateOf(tile_) != ForestState::Normal;
  check.seconds = check.hurt ? DAMAGE_WAIT_HURT : DAMAGE_WAIT_UNHURT;
  if (!check.hurt) return check;
  // Hits one to three only raise life_, the fourth ends the life, and a fifth would raise damage_
  // alone.
  ++damage_;
  // A life that has ended takes no further hits.
  if (life_ < LIFE_MAX && ++life_ == LIFE_MAX) {
    check.lifeEnded = true;
    EndLife();
  }
  return check;
}

PuzzleModel::StepReport PuzzleModel::Step(PuzzleActionType action) {
  StepReport report;
  report.action = action;
  report.block = BeginBlock(action);
  if (action == PuzzleActionType::AirAttack && report.block.front) {
    for (int at = report.block.front; at; at = NextInLine(at)) {
      const BlastHit hit = BlastReaches(at);
      if (hit == BlastHit::Ends) break;
      report.blast = true;
      if (hit == BlastHit::PutsOut && report.blastedForests < MAX_LINE)
        report.forests[report.blastedForests++] = static_cast<std::int8_t>(at);
    }
  }
  report.facing = facing_;
  report.fire = ExpandFire();
  report.damage = CheckDamage();
  return report;
}

void PuzzleModel::Run(std::span<const PuzzleActionType> program, std::vector<StepReport>* reports) {
  BeginRun();
  for (PuzzleActionType action : program) {
    const StepReport report = Step(action);
    if (reports) reports->push_back(report);
    // Leaves before EndRun, and the report of the fatal block is already stored.
    if (state_ == LevelState::LifeEnded) return;
  }
  EndRun();
}

// ---- Fire ------------------------------------------------------------------------------

PuzzleModel::TileList& PuzzleModel::ListOf(Stage stage) {
  switch (stage) {
    case HALF:
      return half_;
    case FULL:
      return full_;
    default:
      return burning_;
  }
}

// Keeps stages_ and the lists in step: a tile is in the one list its stage names, or in none. So
// no list can outgrow its MAX_TILES places.
void PuzzleModel::MoveTo(int tile, Stage stage) {
  Stage& now = stages_[static_cast<std::size_t>(tile)];
  if (now != NONE) ListOf(now).Remove(tile);
  now = stage;
  if (stage != NONE) ListOf(stage).Add(tile);
}

// The tile shows the fire coming from `from` and moves on one stage; only forests burn.
void PuzzleModel::ShowBurn(int tile, TileDirection from, std::vector<Burn>* burns) {
  if (burns) burns->push_back({tile, from});
  if (layout_->KindOf(tile) != Kind::Forest) return;
  const auto i = static_cast<std::size_t>(tile);
  burningFrom_[i] = static_cast<std::uint8_t>(from);
  if (forests_[i] == static_cast<std::uint8_t>(ForestState::Normal)) {
    forests_[i] = static_cast<std::uint8_t>(ForestState::Half);
    ++fireCount_;
  } else {
    forests_[i] = static_cast<std::uint8_t>(ForestState::Full);
  }
}

// Takes a fire one stage on. A forest lit now is HALF, turns FULL at the next fire step, and at
// the one after lights its neighbours and becomes BURNING; from then on it spreads at every step.
void PuzzleModel::BurnForest(TileDirection from, int tile, std::vector<Burn>* burns) {
  if (!layout_->HasTile(tile)) return;
  switch (stages_[static_cast<std::size_t>(tile)]) {
    case HALF:
      // A starting fire listed twice for one tile stops here and stays at HALF.
      if (burnedThisStep_ & Bit(tile)) return;
      MoveTo(tile, FULL);
      ShowBurn(tile, from, burns);
      burnedThisStep_ |= Bit(tile);
      return;
    case FULL:
      SpreadFire(tile, burns);
      // No bit is set for this change, since the tile looks the same. If no neighbour caught fire
      // either, the step may count as unchanged.
      MoveTo(tile, BURNING);
      return;
    case BURNING:
      SpreadFire(tile, burns);
      return;
    case NONE:
      ShowBurn(tile, from, burns);
      MoveTo(tile, HALF);
      burnedThisStep_ |= Bit(tile);
      return;
  }
}

void PuzzleModel::SpreadFire(int tile, std::vector<Burn>* burns) {
  for (TileDirection side : kSpreadOrder) {
    const int next = layout_->Neighbour(tile, side);
    // Only unlit forests are passed on, so the call to BurnForest just lights them and never runs
    // on down a chain. Fire going South reaches the next tile from its North side.
    if (layout_->KindOf(next) == Kind::Forest && StateOf(next) == ForestState::Normal)
      BurnForest(HexGrid::OppositeSide(side), next, burns);
  }
}

PuzzleModel::FireStep PuzzleModel::ExpandFire(std::vector<Burn>* burns) {
  // Copies first: what catches fire or grows during this step moves on only at the next.
  const TileList half = half_;
  const TileList full = full_;
  const TileList burning = burning_;
  for (const TileList* stage : {&half, &full, &burning})
    for (int tile : *stage) BurnForest(BurningFrom(tile), tile, burns);
  FireStep step;
  step.burned = burnedThisStep_ != 0;
  step.seconds = step.burned ? FIRE_WAIT_BURNED : FIRE_WAIT_UNCHANGED;
  // Back to zero between steps, also because operator== compares this field.
  burnedThisStep_ = 0;
  return step;
}

}  // namespace Tarnvale::PuzzleMode
