/*
 * Plays a program as a coroutine that hands each block to the model, shows the outcome and waits
 * the seconds the model returned. An air attack leaves that path: unless the blast ends at its
 * first tile, the coroutine is stopped, callbacks carry the blast from tile to tile, and AttackEnd
 * starts a new coroutine on the blocks still queued. The model takes each step first and the scene
 * follows, so the dragon and the tiles are set from the model's state after the step. A reset of
 * the field comes only after the program run and any pending relighting are stopped.
 */
#include "modes/puzzle/GroundScript.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/DragonScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/HexGrid.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/PuzzleScreenShape.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/ShieldScript.h"

namespace Tarnvale::PuzzleMode {
namespace {
using BlastHit = PuzzleModel::BlastHit;

// The model and the controller each have their own constant for the full life; changing one alone
// stops the build here.
static_assert(PuzzleModel::LIFE_MAX == GameControllerScript::LIFE_MAX);

// A tile's number is its object name read as a decimal number; none for other names.
std::optional<int> TileNumberOf(const std::string& name) {
  // The limit of four digits keeps std::stoi from overflowing, and the digit test keeps it from
  // throwing. "12" gives 12 and "007" gives 7, while "-1" and an empty name give none.
  if (name.empty() || name.size() > 4 ||
      !std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return std::nullopt;
  return std::stoi(name);
}

}  // namespace

void GroundScript::Awake() {
  AbstractSingletonScript::Awake();
  if (IsDuplicate()) return;
  for (auto* tile : gameObject().GetComponentsInChildren<GroundElementScript>(true)) {
    // If two tiles carry the same number, the one visited later replaces the earlier.
    if (auto number = TileNumberOf(tile->gameObject().Name())) groundElements_[*number] = tile;
  }
  // The scene decides the size of the ground: the small one has 19 tiles.
  const int small = HexGrid(GameInfo::GroundSize::Small).TileCount();
  // The count of numbered tiles decides, not the highest number: 19 or fewer give Small, 20 or
  // more give Big.
  size_ = static_cast<int>(groundElements_.size()) <= small ? GameInfo::GroundSize::Small : GameInfo::GroundSize::Big;
}

void GroundScript::OnEnable() {
  subscriptions_.Add(SequenceScript::ExecuteSequence,
                     [this](const std::vector<PuzzleActionType>& actions) { OnExecuteProgram(actions); });
  subscriptions_.Add(PuzzleContainerScript::ContainerReady, [this] { OnStartOpening(); });
  // AttackEnd is this class's own event: the blast steps raise it, and the run resumes through
  // this subscription.
  subscriptions_.Add(AttackEnd, [this] { OnAttackEnd(); });
  subscriptions_.Add(ShieldScript::LifeEnded, [this] { OnLifeEnded(); });
  subscriptions_.Add(EndLevelPopupPanelScript::ReplayLevel, [this] { OnReplayLevel(); });
  subscriptions_.Add(FireCounterScript::AllFiresExtinguished, [this] { OnAllFireExtinguished(); });
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool restartFire) { OnResetLevel(restartFire); });
  subscriptions_.Add(GameControllerScript::RestartFire, [this] { OnRestartFire(); });
  subscriptions_.Add(BottomUiScript::StopPuzzle, [this] { OnPuzzleStop(); });
}

void GroundScript::OnDisable() { subscriptions_.Clear(); }

void GroundScript::Start() {
  dragon_ = DragonScript::Instance();
  // The level is read once its selection is final, as the tiles read theirs.
  layout_ = FieldLayout::OfSelection(size_);
  // Tiles that the scene lacks are taken out before the model is built from the layout, so that
  // the rules and the scene agree on which tiles exist.
  for (int number = 1; number <= layout_.TileCount(); ++number)
    if (!groundElements_.contains(number)) layout_.RemoveTile(number);
  model_ = PuzzleModel(layout_);
  // Without an object for the starting tile firstTile_ stays empty, and PlaceDragonAtStart then
  // does nothing.
  if (auto* first = Tile(layout_.StartingTile())) {
    firstTile_ = first;
    PlaceDragonAtStart();
  }
  ScaleToScreen();
}

GroundElementScript* GroundScript::Tile(int number) const {
  // Looked up with find, because operator[] would add an empty entry for an unknown number and so
  // change the map.
  auto it = groundElements_.find(number);
  return it == groundElements_.end() ? nullptr : it->second.Get();
}

std::optional<int> GroundScript::Neighbour(int tile, TileDirection side) const {
  // The layout answers 0 for no neighbour, which cannot be mistaken for a tile because tiles count
  // from 1.
  if (const int next = layout_.Neighbour(tile, side)) return next;
  return std::nullopt;
}

// Where the rules put the dragon at the start, shown.
void GroundScript::PlaceDragonAtStart() {
  if (!firstTile_) return;
  if (dragon_) {
    dragon_->SetOrientation(model_.Facing(), false);
    dragon_->SetDragonPosition(firstTile_->GetTilePosition());
  }
  firstTile_->SetDragonOn();
}

// The thresholds are the controller's; a field built without the scene around it (the
// command-line tool, the ground's own tests) takes their defaults.
void GroundScript::ScaleToScreen() {
  GameControllerScript* controller = GameControllerScript::Instance();
  const PuzzleScreenShape defaults;
  const float ar = controller ? controller->ScreenAr() : PuzzleScreenShape::ScreenAr();
  const float fourThirds = controller ? controller->FourThirdsThreshold() : defaults.FourThirdsThreshold();
  const float first = controller ? controller->FirstThreshold() : defaults.FirstThreshold();
  const float second = controller ? controller->SecondThreshold() : defaults.SecondThreshold();
  float scale = 1;
  // The second threshold is tested before the first; in the other order a ratio above both would
  // get SCALING_FACTOR_1. A ratio from four thirds up to the first threshold leaves the scene's
  // own scale untouched.
  if (ar < fourThirds) {
    scale = GameControllerScript::SCALING_FACTOR_43;
    // The shift is added to the present position, so this may run only once for each ground; Start
    // is its one caller.
    if (auto* rect = GetComponent<Engine::RectTransform>()) rect->anchoredPosition.x += FOUR_THIRDS_X_SHIFT;
  } else if (ar > second) {
    scale = GameControllerScript::SCALING_FACTOR_2;
  } else if (ar > first) {
    scale = GameControllerScript::SCALING_FACTOR_1;
  } else {
    return;
  }
  gameObject().transform.localScale = {scale, scale, 1};
}

// ---- Level start, program runs -------------------------------------------------------

void GroundScript::OnStartOpening() { LightStartingFires(); }

void GroundScript::LightStartingFires() {
  // Emptied first, so that ShowBurns cannot show burns of an earlier step again.
  burns_.clear();
  model_.LightStartingFires(&burns_);
  ShowBurns();
  StartFireSound();
}

void GroundScript::OnExecuteProgram(const std::vector<PuzzleActionType>& actions) {
  // The run removes blocks from this copy as it plays them, which leaves the sender's list whole.
  toExecuteActions_ = actions;
  actionCounter_ = 0;
  stopInterruptedRun_ = false;
  StopProgramRun();
  if (firstTile_) firstTile_->SetDragonOff();
  model_.BeginRun();
  StartProgramRun(false);
}

void GroundScript::StartProgramRun(bool expandFireOnStart) {
  // Stopping the old coroutine first keeps two runs from taking blocks from the same queue.
  StopProgramRun();
  moveRoutine_ = StartCoroutine(MoveCoroutine(expandFireOnStart));
}

void GroundScript::StopProgramRun() { StopCoroutine(moveRoutine_); }

Engine::Routine GroundScript::MoveCoroutine(bool expandFireOnStart) {
  // A run resumed after an air attack first makes up the fire step and the damage check that the
  // stopped coroutine did not reach.
  if (expandFireOnStart) {
    co_await Engine::WaitForSeconds(RESTART_FIRST_WAIT);
    co_await Engine::WaitForSeconds(RESTART_SECOND_WAIT);
    co_await Engine::WaitForSeconds(ExpandFire());
    co_await Engine::WaitForSeconds(CheckDamage());
  }
  while (!toExecuteActions_.empty()) {
    const PuzzleActionType action = toExecuteActions_.front();
    // The block leaves the queue before it is played, so a resumed run starts with the one after
    // it. For Up, AirAttack, Left the queue holds only Left during the blast and actionCounter_ is
    // 2, so the new coroutine raises ExecutingAction with 2.
    toExecuteActions_.erase(toExecuteActions_.begin());
    ExecutingAction.Raise(actionCounter_);
    ++actionCounter_;
    co_await Engine::WaitForSeconds(MakeMove(action));
    if (isAttacking_)
      co_await Engine::WaitForSeconds(ATTACK_WAIT);
    else
      co_await Engine::WaitForSeconds(ExpandFire());
    co_await Engine::WaitForSeconds(CheckDamage());
  }
  // LastActionExecuted thus tells of programs played to their last block, not of runs cut short by
  // the end of life. An empty program comes straight here.
  if (model_.State() != LevelState::LifeEnded) {
    model_.EndRun();
    LastActionExecuted.Raise();
  }
}

// The rules take the block at once; the dragon shows it. Returns the wait for the block.
double GroundScript::MakeMove(PuzzleActionType action) {
  const PuzzleModel::Block block = model_.BeginBlock(action);
  switch (action) {
    case PuzzleActionType::Up:
    case PuzzleActionType::Down:
      // BeginBlock has already made the move, so model_.Tile() is the destination. A blocked move
      // leaves the dragon where it is, but the block's seconds are still waited.
      if (block.moved && dragon_)
        if (GroundElementScript* tile = Tile(model_.Tile())) dragon_->MoveDragonToPosition(tile->GetTilePosition());
      break;
    case PuzzleActionType::Left:
    case PuzzleActionType::Right:
      if (dragon_) dragon_->SetOrientation(model_.Facing(), true);
      break;
    case PuzzleActionType::AirAttack:
      AirAttack(block);
      break;
  }
  return block.seconds;
}

// ---- Air attack ------------------------------------------------------------------------

// The blast sets off when the dragon's attack reaches the first forest's distance; facing
// the edge there is nothing to attack.
void GroundScript::AirAttack(const PuzzleModel::Block& block) {
  // A front of 0 means that no tile lies ahead. The run is then not interrupted and goes on to its
  // fire step after the block's wait.
  if (!block.front || !dragon_) return;
  // This is the side on which the blast enters each tile: for a dragon facing North it is South,
  // and the opposite of South leads the blast on northwards.
  const TileDirection from = HexGrid::OppositeSide(model_.Facing());
  const int chain = attackChain_;
  Engine::Ref<GroundScript> self(this);
  dragon_->Attack(
      [self, from, index = block.front, chain] {
        if (self && self->attackChain_ == chain) self->AttackForestInLine(from, index, chain);
      },
      block.firstForestDistance);
}

// Takes the blast one tile further, in turn with ContinueAttackAfter. Tiles it merely passes are
// handled within the same call; at a tile it hits, the chain pauses until the tile's attack
// animation calls back.
void GroundScript::AttackForestInLine(TileDirection fromDirection, int index, int chain) {
  const BlastHit hit = model_.BlastReaches(index);
  // When this happens at the first tile, isAttacking_ is still false, so OnAttackEnd ignores the
  // event and the running coroutine simply continues.
  if (hit == BlastHit::Ends) {
    AttackEnd.Raise();
    return;
  }
  // The coroutine is still waiting for the attack block; left running, it would go on to the next
  // step while the blast is under way.
  StopProgramRun();
  isAttacking_ = true;
  GroundElementScript* tile = Tile(index);
  // A tile without an object has no animation to call back, so it is treated like one the blast
  // passes; otherwise the chain would never end.
  if (hit == BlastHit::Passes || !tile) {
    ContinueAttackAfter(fromDirection, index, chain);
    return;
  }
  Engine::Ref<GroundScript> self(this);
  tile->Attack(fromDirection, [self, fromDirection, index, chain] {
    if (self && self->attackChain_ == chain) self->ContinueAttackAfter(fromDirection, index, chain);
  });
}

void GroundScript::ContinueAttackAfter(TileDirection fromDirection, int index, int chain) {
  if (auto next = Neighbour(index, HexGrid::OppositeSide(fromDirection)))
    AttackForestInLine(fromDirection, *next, chain);
  else
    AttackEnd.Raise();
}

void GroundScript::OnAttackEnd() {
  // AttackEnd also comes from blasts that ended at once; without this test it would replace a
  // coroutine that is still in its block.
  if (!isAttacking_) return;
  // Cleared before the new run starts, because MoveCoroutine would otherwise wait ATTACK_WAIT in
  // place of the next fire step.
  isAttacking_ = false;
  if (model_.State() == LevelState::SequenceEnded || model_.State() == LevelState::LifeEnded) return;
  // This is needed even with no blocks left: the owed fire step, the damage check and the close of
  // the run still have to play.
  StartProgramRun(true);
}

// ---- Fire ------------------------------------------------------------------------------

// The tiles show what the last fire step of the rules lit and grew, in its order.
void GroundScript::ShowBurns() {
  // Each entry advances its tile by one stage, so a list must be shown exactly once or the tiles
  // run ahead of the model.
  for (const auto& burn : burns_)
    if (GroundElementScript* tile = Tile(burn.tile)) tile->Burn(burn.from);
}

// Returns the wait after the fire step.
double GroundScript::ExpandFire() {
  burns_.clear();
  const auto step = model_.ExpandFire(&burns_);
  ShowBurns();
  return step.seconds;
}

// Returns the wait after the check. The shield shows the hit and announces the end of the
// life it shows, which ends the run; without a shield the rules' last hit ends it.
double GroundScript::CheckDamage() {
  const auto check = model_.CheckDamage();
  if (check.hurt) Damage.Raise();
  if (check.lifeEnded && !ShieldScript::Instance()) OnLifeEnded();
  return check.seconds;
}

void GroundScript::OnAllFireExtinguished() { StopFireSound(); }

void GroundScript::StartFireSound() {
  if (myAudioSource) myAudioSource->Play();
}

void GroundScript::StopFireSound() {
  if (myAudioSource) myAudioSource->Stop();
}

// ---- Life, stop, replay, reset ---------------------------------------------------------

void GroundScript::OnLifeEnded() {
  StopProgramRun();
  // The model is told before the event goes out, so listeners that read CurrentState() see the
  // state EndLife leaves.
  model_.EndLife();
  DragonLifeEnded.Raise();
}

// Callers stop the program run and the pending relighting first; this method leaves both
// coroutines alone.
void GroundScript::ResetPuzzle() {
  // The tiles are put out before model_.Reset(), since these lists belong to the model and are
  // what tells which tiles show fire.
  for (const auto* stage : {&HalfBurningForests(), &FullBurningForests(), &BurningForests()})
    for (int index : *stage)
      if (GroundElementScript* tile = Tile(index)) tile->ResetForest(TileDirection::South);
  model_.Reset();
  isAttacking_ = false;
  ++attackChain_;
  // Follows model_.Reset(), because the dragon's facing is read from the model.
  PlaceDragonAtStart();
  PuzzleReset.Raise();
}

void GroundScript::StartFireRestart(double delay) {
  // A new request replaces the one still counting down, so the fires are lit once, after the delay
  // of the latest request.
  StopFireRestart();
  fireRestartRoutine_ = StartCoroutine(RestartAfterResetCoroutine(delay));
}

void GroundScript::StopFireRestart() { StopCoroutine(fireRestartRoutine_); }

Engine::Routine GroundScript::RestartAfterResetCoroutine(double delay) {
  co_await Engine::WaitForSeconds(delay);
  LightStartingFires();
  RestartAfterReset.Raise();
}

void GroundScript::OnPuzzleStop() {
  // Read before ResetPuzzle, which resets the model's state, and stored before PuzzleReset is
  // raised, so its listeners can already ask StopInterruptedRun().
  const bool wasPlaying = model_.State() == LevelState::Play;
  stopInterruptedRun_ = wasPlaying;
  StopFireSound();
  StopProgramRun();
  StopFireRestart();
  if (!wasPlaying) return;
  ResetPuzzle();
  StartFireRestart(FIRE_RESTART_DELAY);
}

void GroundScript::OnReplayLevel() {
  stopInterruptedRun_ = false;
  StopProgramRun();
  StopFireRestart();
  ResetPuzzle();
  StartFireRestart(FIRE_RESTART_DELAY);
}

void GroundScript::OnResetLevel(bool restartFire) {
  stopInterruptedRun_ = false;
  StopFireSound();
  StopProgramRun();
  StopFireRestart();
  ResetPuzzle();
  // Without restartFire the field stays unlit until a RestartFire event starts the relighting.
  if (restartFire) StartFireRestart(RESET_FIRE_RESTART_DELAY);
}

void GroundScript::OnRestartFire() { StartFireRestart(RESTART_FIRE_DELAY); }

}  // namespace Tarnvale::PuzzleMode
