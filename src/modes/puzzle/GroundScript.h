// The puzzle level's ground in the scene: the hexagonal grid of tiles, the dragon on it
// and the run of a program block by block. What each block, fire step and damage check
// does is decided by the field's rules (PuzzleModel); the ground takes those steps at the
// pace of its animations (the dragon's moves and turns, the blast of an air attack from
// forest to forest), shows their outcome on the tiles and the dragon, and reports it
// through class-level events. It resets the field when a level is stopped or replayed,
// and it never decides whether a level is won or lost.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/TileDirection.h"
#include "modes/puzzle/model/FieldLayout.h"
#include "modes/puzzle/model/LevelState.h"
#include "modes/puzzle/model/PuzzleModel.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class AudioSource;
}

namespace Tarnvale::PuzzleMode {

class DragonScript;
class GroundElementScript;

class GroundScript : public AbstractSingletonScript<GroundScript> {
 public:
  using TileDirection = PuzzleMode::TileDirection;
  using LevelState = PuzzleMode::LevelState;

  // Seconds of the program run, as the rules give them.
  static constexpr double MOVE_DURATION = PuzzleModel::MOVE_DURATION;
  static constexpr double TURN_DURATION = PuzzleModel::TURN_DURATION;
  static constexpr double ATTACK_DURATION = PuzzleModel::ATTACK_DURATION;
  static constexpr double ATTACK_DURATION_PER_FOREST = PuzzleModel::ATTACK_DURATION_PER_FOREST;
  static constexpr double FIRE_WAIT_BURNED = PuzzleModel::FIRE_WAIT_BURNED;
  static constexpr double FIRE_WAIT_UNCHANGED = PuzzleModel::FIRE_WAIT_UNCHANGED;
  static constexpr double DAMAGE_WAIT_HURT = PuzzleModel::DAMAGE_WAIT_HURT;
  static constexpr double DAMAGE_WAIT_UNHURT = PuzzleModel::DAMAGE_WAIT_UNHURT;
  static constexpr double ATTACK_WAIT = PuzzleModel::ATTACK_WAIT;
  static constexpr double RESTART_FIRST_WAIT = PuzzleModel::RESTART_FIRST_WAIT;
  static constexpr double RESTART_SECOND_WAIT = PuzzleModel::RESTART_SECOND_WAIT;
  // Delays of the fire restart after a stop or replay, a reset by the controller, and
  // the controller's relighting.
  static constexpr double FIRE_RESTART_DELAY = 1.0;
  static constexpr double RESET_FIRE_RESTART_DELAY = 0.8;
  static constexpr double RESTART_FIRE_DELAY = 0.5;
  // The ground's place on screens narrower than four thirds.
  static constexpr float FOUR_THIRDS_X_SHIFT = 50.0f;

  static inline Engine::StaticEvent<int> ExecutingAction;  // index of the block, from 0
  static inline Engine::StaticEvent<> LastActionExecuted;
  static inline Engine::StaticEvent<> DragonLifeEnded;
  static inline Engine::StaticEvent<> Damage;
  static inline Engine::StaticEvent<> AttackEnd;
  static inline Engine::StaticEvent<> PuzzleReset;
  static inline Engine::StaticEvent<> RestartAfterReset;

  // Scene settings.
  Engine::Color darkTilesColor = Engine::Color::White();  // tint of the tiles off the lit path
  Engine::Ref<Engine::AudioSource> myAudioSource;         // the fire sound

  LevelState CurrentState() const { return model_.State(); }
  // The dragon's tile: it changes as soon as a move starts.
  int CurrentTileIndex() const { return model_.Tile(); }
  TileDirection DragonDirection() const { return model_.Facing(); }
  Engine::Color DarkTilesColor() const { return darkTilesColor; }
  bool IsAttacking() const { return isAttacking_; }
  // Whether the last stop of the bottom bar arrived while a program was running.
  bool StopInterruptedRun() const { return stopInterruptedRun_; }

  const std::map<int, Engine::Ref<GroundElementScript>>& GroundElements() const { return groundElements_; }
  GroundElementScript* Tile(int number) const;
  // The neighbour of a tile on one side, if it is a tile of this ground.
  std::optional<int> Neighbour(int tile, TileDirection side) const;
  // The forests of each fire stage, in the order they entered it.
  const PuzzleModel::TileList& HalfBurningForests() const { return model_.HalfBurningForests(); }
  const PuzzleModel::TileList& FullBurningForests() const { return model_.FullBurningForests(); }
  const PuzzleModel::TileList& BurningForests() const { return model_.BurningForests(); }
  // The field's rules and their state, from the first frame on.
  const PuzzleModel& Model() const { return model_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnExecuteProgram(const std::vector<PuzzleActionType>& actions);
  void OnStartOpening();
  void OnAttackEnd();
  void OnLifeEnded();
  void OnReplayLevel();
  void OnAllFireExtinguished();
  void OnResetLevel(bool restartFire);
  void OnRestartFire();
  void OnPuzzleStop();

  Engine::Routine MoveCoroutine(bool expandFireOnStart);
  Engine::Routine RestartAfterResetCoroutine(double delay);
  void StartProgramRun(bool expandFireOnStart);
  void StopProgramRun();
  void StopFireRestart();
  void StartFireRestart(double delay);

  double MakeMove(PuzzleActionType action);
  void AirAttack(const PuzzleModel::Block& block);
  void AttackForestInLine(TileDirection fromDirection, int index, int chain);
  void ContinueAttackAfter(TileDirection fromDirection, int index, int chain);

  void LightStartingFires();
  double ExpandFire();
  double CheckDamage();
  void ShowBurns();
  void ResetPuzzle();
  void PlaceDragonAtStart();
  void ScaleToScreen();
  void StartFireSound();
  void StopFireSound();

  std::map<int, Engine::Ref<GroundElementScript>> groundElements_;
  GameInfo::GroundSize size_ = GameInfo::GroundSize::Small;
  // The field as the level and this ground's tiles make it, and its rules' state.
  FieldLayout layout_;
  PuzzleModel model_;
  std::vector<PuzzleModel::Burn> burns_;
  Engine::Ref<DragonScript> dragon_;
  Engine::Ref<GroundElementScript> firstTile_;
  std::vector<PuzzleActionType> toExecuteActions_;
  int actionCounter_ = 0;
  bool isAttacking_ = false;
  bool stopInterruptedRun_ = false;
  // A reset abandons an air-attack chain that is still under way: its later steps (the
  // dragon's blast, the forests' attack events) carry the number of their chain and do
  // nothing once it is out of date.
  int attackChain_ = 0;
  Engine::RoutineHandle moveRoutine_;
  Engine::RoutineHandle fireRestartRoutine_;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
