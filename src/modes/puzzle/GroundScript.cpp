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
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/PuzzleScreenShape.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/ShieldScript.h"

namespace Tarnvale::PuzzleMode {
namespace {
using GroundType = GroundElementScript::GroundType;
using ForestState = GroundElementScript::ForestState;

// A tile's number is its object name read as a decimal number; none for other names.
std::optional<int> TileNumberOf(const std::string& name) {
  if (name.empty() || name.size() > 4 ||
      !std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return std::nullopt;
  return std::stoi(name);
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void Remove(std::vector<int>& list, int value) { list.erase(std::remove(list.begin(), list.end(), value), list.end()); }

constexpr TileDirection kSpreadOrder[] = {TileDirection::South, TileDirection::SouthWest, TileDirection::NorthWest,
                                          TileDirection::North, TileDirection::NorthEast, TileDirection::SouthEast};
}  // namespace

void GroundScript::Awake() {
  AbstractSingletonScript::Awake();
  if (IsDuplicate()) return;
  for (auto* tile : gameObject().GetComponentsInChildren<GroundElementScript>(true)) {
    if (auto number = TileNumberOf(tile->gameObject().Name())) groundElements_[*number] = tile;
  }
  // The scene decides the size of the ground: the small one has 19 tiles.
  const int small = HexGrid(GameInfo::GroundSize::Small).TileCount();
  grid_.emplace(static_cast<int>(groundElements_.size()) <= small ? GameInfo::GroundSize::Small
                                                                  : GameInfo::GroundSize::Big);
  currentState_ = LevelState::Stop;
}

void GroundScript::OnEnable() {
  subscriptions_.Add(SequenceScript::ExecuteSequence,
                     [this](const std::vector<PuzzleActionType>& actions) { OnExecuteProgram(actions); });
  subscriptions_.Add(PuzzleContainerScript::ContainerReady, [this] { OnStartOpening(); });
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
  startingTile_ = GameInfo::StartingTile();
  startingForests_ = GameInfo::StartingForests();
  startingFireDirection_ = GameInfo::StartingFireDirection();
  if (auto* first = Tile(startingTile_)) {
    firstTile_ = first;
    PlaceDragonAtStart();
  }
  ScaleToScreen();
}

GroundElementScript* GroundScript::Tile(int number) const {
  auto it = groundElements_.find(number);
  return it == groundElements_.end() ? nullptr : it->second.Get();
}

std::optional<int> GroundScript::Neighbour(int tile, TileDirection side) const {
  if (!grid_) return std::nullopt;
  auto next = grid_->Neighbour(tile, side);
  if (!next || !groundElements_.contains(*next)) return std::nullopt;
  return next;
}

void GroundScript::PlaceDragonAtStart() {
  if (!firstTile_) return;
  currentTile_ = firstTile_;
  currentTileIndex_ = startingTile_;
  dragonDirection_ = GameInfo::DragonStartingDirection();
  if (dragon_) {
    dragon_->SetOrientation(dragonDirection_, false);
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
  if (ar < fourThirds) {
    scale = GameControllerScript::SCALING_FACTOR_43;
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

void GroundScript::OnStartOpening() {
  LightStartingFires();
  burnedThisTurn_.clear();
}

void GroundScript::LightStartingFires() {
  for (std::size_t i = 0; i < startingForests_.size(); ++i) {
    if (startingForests_[i] <= 0) continue;
    const TileDirection from = i < startingFireDirection_.size() ? startingFireDirection_[i] : TileDirection::South;
    BurnForest(from, startingForests_[i]);
  }
  StartFireSound();
}

void GroundScript::OnExecuteProgram(const std::vector<PuzzleActionType>& actions) {
  toExecuteActions_ = actions;
  actionCounter_ = 0;
  stopInterruptedRun_ = false;
  StopProgramRun();
  if (firstTile_) firstTile_->SetDragonOff();
  currentState_ = LevelState::Play;
  StartProgramRun(false);
}

void GroundScript::StartProgramRun(bool expandFireOnStart) {
  StopProgramRun();
  moveRoutine_ = StartCoroutine(MoveCoroutine(expandFireOnStart));
}

void GroundScript::StopProgramRun() { StopCoroutine(moveRoutine_); }

Engine::Routine GroundScript::MoveCoroutine(bool expandFireOnStart) {
  if (expandFireOnStart) {
    co_await Engine::WaitForSeconds(RESTART_FIRST_WAIT);
    co_await Engine::WaitForSeconds(RESTART_SECOND_WAIT);
    const bool burned = ExpandFire();
    co_await Engine::WaitForSeconds(burned ? FIRE_WAIT_BURNED : FIRE_WAIT_UNCHANGED);
    const bool hurt = CheckDamage();
    co_await Engine::WaitForSeconds(hurt ? DAMAGE_WAIT_HURT : DAMAGE_WAIT_UNHURT);
  }
  while (!toExecuteActions_.empty()) {
    const PuzzleActionType action = toExecuteActions_.front();
    toExecuteActions_.erase(toExecuteActions_.begin());
    ExecutingAction.Raise(actionCounter_);
    ++actionCounter_;
    const Block block = MakeMove(action);
    co_await Engine::WaitForSeconds(block.duration);
    if (block.moved) currentTile_ = Tile(currentTileIndex_);
    if (isAttacking_) {
      co_await Engine::WaitForSeconds(ATTACK_WAIT);
    } else {
      const bool burned = ExpandFire();
      co_await Engine::WaitForSeconds(burned ? FIRE_WAIT_BURNED : FIRE_WAIT_UNCHANGED);
    }
    const bool hurt = CheckDamage();
    co_await Engine::WaitForSeconds(hurt ? DAMAGE_WAIT_HURT : DAMAGE_WAIT_UNHURT);
  }
  if (currentState_ != LevelState::LifeEnded) {
    currentState_ = LevelState::SequenceEnded;
    LastActionExecuted.Raise();
  }
}

GroundScript::Block GroundScript::MakeMove(PuzzleActionType action) {
  switch (action) {
    case PuzzleActionType::Up:
      return {MOVE_DURATION, MoveDragon(dragonDirection_)};
    case PuzzleActionType::Down:
      return {MOVE_DURATION, MoveDragon(HexGrid::OppositeSide(dragonDirection_))};
    case PuzzleActionType::Left:
      TurnDragon(HexGrid::NextSideCounterClockwise(dragonDirection_));
      return {TURN_DURATION, false};
    case PuzzleActionType::Right:
      TurnDragon(HexGrid::NextSideClockwise(dragonDirection_));
      return {TURN_DURATION, false};
    case PuzzleActionType::AirAttack:
      return {AirAttack(), false};
  }
  return {};
}

bool GroundScript::MoveDragon(TileDirection side) {
  const auto next = Neighbour(currentTileIndex_, side);
  if (!next) return false;
  GroundElementScript* tile = Tile(*next);
  if (tile->Ground() == GroundType::Mountain) return false;
  currentTileIndex_ = *next;
  if (dragon_) dragon_->MoveDragonToPosition(tile->GetTilePosition());
  return true;
}

void GroundScript::TurnDragon(TileDirection to) {
  dragonDirection_ = to;
  if (dragon_) dragon_->SetOrientation(to, true);
}

// ---- Air attack ------------------------------------------------------------------------

double GroundScript::AirAttack() {
  const auto front = Neighbour(currentTileIndex_, dragonDirection_);
  if (!front) return 0;
  // Mountains stop the blast but not the count: every forest up to the edge makes the
  // attack last longer.
  int forests = 0;
  int firstForestDistance = -1;
  int distance = 1;
  for (std::optional<int> at = front; at; at = Neighbour(*at, dragonDirection_), ++distance) {
    if (Tile(*at)->Ground() != GroundType::Forest) continue;
    if (forests == 0) firstForestDistance = distance;
    ++forests;
  }
  const TileDirection from = HexGrid::OppositeSide(dragonDirection_);
  const int chain = attackChain_;
  Engine::Ref<GroundScript> self(this);
  if (dragon_) {
    dragon_->Attack(
        [self, from, index = *front, chain] {
          if (self && self->attackChain_ == chain) self->AttackForestInLine(from, index, chain);
        },
        firstForestDistance);
  }
  return forests * ATTACK_DURATION_PER_FOREST + ATTACK_DURATION;
}

void GroundScript::AttackForestInLine(TileDirection fromDirection, int index, int chain) {
  GroundElementScript* tile = Tile(index);
  if (!tile || tile->Ground() == GroundType::Mountain) {
    AttackEnd.Raise();
    return;
  }
  StopProgramRun();
  isAttacking_ = true;
  if (tile->Ground() != GroundType::Forest) {
    ContinueAttackAfter(fromDirection, index, chain);
    return;
  }
  RemoveFromFireMaps(index);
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
  if (!isAttacking_) return;
  isAttacking_ = false;
  if (currentState_ == LevelState::SequenceEnded || currentState_ == LevelState::LifeEnded) return;
  StartProgramRun(true);
}

// ---- Fire ------------------------------------------------------------------------------

void GroundScript::BurnForest(TileDirection fromDirection, int index) {
  if (Contains(halfBurningForests_, index)) {
    if (Contains(burnedThisTurn_, index)) return;
    Remove(halfBurningForests_, index);
    fullBurningForests_.push_back(index);
    Tile(index)->Burn(fromDirection);
    burnedThisTurn_.push_back(index);
  } else if (Contains(fullBurningForests_, index)) {
    SpreadFire(index);
    Remove(fullBurningForests_, index);
    burningForests_.push_back(index);
  } else if (Contains(burningForests_, index)) {
    SpreadFire(index);
  } else if (GroundElementScript* tile = Tile(index)) {
    tile->Burn(fromDirection);
    halfBurningForests_.push_back(index);
    burnedThisTurn_.push_back(index);
  }
}

void GroundScript::SpreadFire(int index) {
  for (TileDirection side : kSpreadOrder) {
    const auto next = Neighbour(index, side);
    if (!next) continue;
    const GroundElementScript* tile = Tile(*next);
    if (tile->Ground() == GroundType::Forest && tile->State() == ForestState::Normal)
      BurnForest(HexGrid::OppositeSide(side), *next);
  }
}

bool GroundScript::ExpandFire() {
  // Snapshots first: what catches fire or grows during this step moves on only at the
  // next one.
  const std::vector<int> half = halfBurningForests_;
  const std::vector<int> full = fullBurningForests_;
  const std::vector<int> burning = burningForests_;
  for (const auto* stage : {&half, &full, &burning})
    for (int index : *stage) BurnForest(Tile(index)->BurningDirection(), index);
  const bool burned = !burnedThisTurn_.empty();
  burnedThisTurn_.clear();
  return burned;
}

bool GroundScript::CheckDamage() {
  if (!currentTile_ || currentTile_->State() == ForestState::Normal) return false;
  Damage.Raise();
  return true;
}

void GroundScript::RemoveFromFireMaps(int index) {
  Remove(halfBurningForests_, index);
  Remove(fullBurningForests_, index);
  Remove(burningForests_, index);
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
  currentState_ = LevelState::LifeEnded;
  DragonLifeEnded.Raise();
}

void GroundScript::ResetPuzzle() {
  for (const auto* stage : {&halfBurningForests_, &fullBurningForests_, &burningForests_})
    for (int index : *stage) Tile(index)->ResetForest(TileDirection::South);
  halfBurningForests_.clear();
  fullBurningForests_.clear();
  burningForests_.clear();
  isAttacking_ = false;
  ++attackChain_;
  PlaceDragonAtStart();
  PuzzleReset.Raise();
}

void GroundScript::StartFireRestart(double delay) {
  StopFireRestart();
  fireRestartRoutine_ = StartCoroutine(RestartAfterResetCoroutine(delay));
}

void GroundScript::StopFireRestart() { StopCoroutine(fireRestartRoutine_); }

Engine::Routine GroundScript::RestartAfterResetCoroutine(double delay) {
  co_await Engine::WaitForSeconds(delay);
  LightStartingFires();
  burnedThisTurn_.clear();
  RestartAfterReset.Raise();
}

void GroundScript::OnPuzzleStop() {
  const bool wasPlaying = currentState_ == LevelState::Play;
  stopInterruptedRun_ = wasPlaying;
  StopFireSound();
  StopProgramRun();
  StopFireRestart();
  if (!wasPlaying) return;
  currentState_ = LevelState::Stop;
  ResetPuzzle();
  StartFireRestart(FIRE_RESTART_DELAY);
}

void GroundScript::OnReplayLevel() {
  currentState_ = LevelState::Stop;
  stopInterruptedRun_ = false;
  StopProgramRun();
  StopFireRestart();
  ResetPuzzle();
  StartFireRestart(FIRE_RESTART_DELAY);
}

void GroundScript::OnResetLevel(bool restartFire) {
  currentState_ = LevelState::Stop;
  stopInterruptedRun_ = false;
  StopFireSound();
  StopProgramRun();
  StopFireRestart();
  ResetPuzzle();
  if (restartFire) StartFireRestart(RESET_FIRE_RESTART_DELAY);
}

void GroundScript::OnRestartFire() { StartFireRestart(RESTART_FIRE_DELAY); }

}  // namespace Tarnvale::PuzzleMode
