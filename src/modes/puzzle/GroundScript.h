// The simulation of a puzzle level: the hexagonal grid of ground tiles, the dragon's
// place and facing on it, the run of a program block by block (moves, turns, air
// attacks), the fire that grows and spreads between the forests after every block, the
// damage checks, and the reset when a level is stopped or replayed. It reports what
// happens through class-level events; it never decides whether a level is won or lost.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "modes/puzzle/HexGrid.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/TileDirection.h"
#include "shell/AbstractSingletonScript.h"
#include "shell/EnumNames.h"

namespace Engine {
class AudioSource;
}

namespace Tarnvale::PuzzleMode {

class DragonScript;
class GroundElementScript;

class GroundScript : public AbstractSingletonScript<GroundScript> {
 public:
  using TileDirection = PuzzleMode::TileDirection;

  enum class LevelState {
    Play = 0,           // a program is running
    Stop = 1,           // idle; the initial state
    SequenceEnded = 2,  // the last block has run
    LifeEnded = 3,      // the shield is used up
  };

  // Seconds of the program run.
  static constexpr double MOVE_DURATION = 0.8;
  static constexpr double TURN_DURATION = 0.3;
  static constexpr double ATTACK_DURATION = 2.0;
  static constexpr double ATTACK_DURATION_PER_FOREST = 0.3;
  static constexpr double FIRE_WAIT_BURNED = 0.5;
  static constexpr double FIRE_WAIT_UNCHANGED = 0.2;
  static constexpr double DAMAGE_WAIT_HURT = 0.6;
  static constexpr double DAMAGE_WAIT_UNHURT = 0.3;
  static constexpr double ATTACK_WAIT = 0.2;
  static constexpr double RESTART_FIRST_WAIT = 0.5;
  static constexpr double RESTART_SECOND_WAIT = 0.25;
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

  LevelState CurrentState() const { return currentState_; }
  // The dragon's tile: it changes as soon as a move starts.
  int CurrentTileIndex() const { return currentTileIndex_; }
  TileDirection DragonDirection() const { return dragonDirection_; }
  Engine::Color DarkTilesColor() const { return darkTilesColor; }
  bool IsAttacking() const { return isAttacking_; }
  // Whether the last stop of the bottom bar arrived while a program was running.
  bool StopInterruptedRun() const { return stopInterruptedRun_; }

  const std::map<int, Engine::Ref<GroundElementScript>>& GroundElements() const { return groundElements_; }
  GroundElementScript* Tile(int number) const;
  // The neighbour of a tile on one side, if it is a tile of this ground.
  std::optional<int> Neighbour(int tile, TileDirection side) const;
  // The forests of each fire stage, in the order they entered it.
  const std::vector<int>& HalfBurningForests() const { return halfBurningForests_; }
  const std::vector<int>& FullBurningForests() const { return fullBurningForests_; }
  const std::vector<int>& BurningForests() const { return burningForests_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  struct Block {
    double duration = 0;
    bool moved = false;
  };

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

  Block MakeMove(PuzzleActionType action);
  bool MoveDragon(TileDirection side);
  void TurnDragon(TileDirection to);
  double AirAttack();
  void AttackForestInLine(TileDirection fromDirection, int index, int chain);
  void ContinueAttackAfter(TileDirection fromDirection, int index, int chain);

  void LightStartingFires();
  void BurnForest(TileDirection fromDirection, int index);
  void SpreadFire(int index);
  bool ExpandFire();
  bool CheckDamage();
  void RemoveFromFireMaps(int index);
  void ResetPuzzle();
  void PlaceDragonAtStart();
  void ScaleToScreen();
  void StartFireSound();
  void StopFireSound();

  LevelState currentState_ = LevelState::Stop;
  std::map<int, Engine::Ref<GroundElementScript>> groundElements_;
  std::optional<HexGrid> grid_;
  int startingTile_ = 0;
  std::vector<int> startingForests_;
  std::vector<TileDirection> startingFireDirection_;
  Engine::Ref<DragonScript> dragon_;
  TileDirection dragonDirection_ = TileDirection::South;
  int currentTileIndex_ = 0;
  Engine::Ref<GroundElementScript> currentTile_;
  Engine::Ref<GroundElementScript> firstTile_;
  std::vector<int> halfBurningForests_;
  std::vector<int> fullBurningForests_;
  std::vector<int> burningForests_;
  std::vector<int> burnedThisTurn_;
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

namespace Tarnvale {

template <>
struct EnumNames<PuzzleMode::GroundScript::LevelState> {
  using T = PuzzleMode::GroundScript::LevelState;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Play", T::Play}, {"Stop", T::Stop}, {"SequenceEnded", T::SequenceEnded}, {"LifeEnded", T::LifeEnded}};
};

}  // namespace Tarnvale
