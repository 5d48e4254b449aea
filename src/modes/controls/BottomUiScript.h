// The bottom bar of the activities: one animated figure around one big button whose
// meaning comes from the scene it is in. In Free Mode the button is the stop button, in
// Sequence Mode the play button that starts a transfer, in the puzzle scenes the play
// and stop toggle of a run; in the level menu the bar is a decoration.
//
// Its notices, as the activities hear them: StopDown (Free Mode, every press), the
// play of a Sequence transfer, PlayPuzzle and StopPuzzle (by the child or at the end of
// a run), and WheelDisappear at the moment of a stop's animation when the wheel should
// leave.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Figure;
class TrackEntry;
}  // namespace Engine

namespace Tarnvale {

class ClickableObjectScript;

class BottomUiScript : public Engine::Component {
 public:
  static constexpr const char* LOOP_PLAY_OFF_ANIM = "loop-play-off";
  static constexpr const char* LOOP_PLAY_ANIM = "loop-play";
  static constexpr const char* PLAY_GAME_ANIM = "play-game";
  static constexpr const char* PLAY_SEQUENCE_ANIM = "play-sequence";
  static constexpr const char* LOOP_STOP_OFF_ANIM = "loop-stop-off";
  static constexpr const char* LOOP_STOP_ANIM = "loop-stop";
  static constexpr const char* LOOP_PLAY_SEQUENCE_ANIM = "loop-play-sequence";
  static constexpr const char* STOP_FREE_ANIM = "stop-free";
  static constexpr const char* STOP_GAME_ANIM = "stop-game";
  static constexpr const char* STOP_SEQUENCE_ANIM = "stop-sequence";
  static constexpr const char* LEVEL_MENU_ANIM = "level-menu";
  static constexpr const char* WHEEL_DISAPPEAR_EVENT = "ruota-disappear";
  // Seconds over which the play and stop animations take over from the loop before them.
  static constexpr double PLAY_STOP_MIX = 0.1;

  static inline Engine::StaticEvent<> StopDown;
  static inline Engine::StaticEvent<> PlaySequence;
  static inline Engine::StaticEvent<> PlayPuzzle;
  static inline Engine::StaticEvent<> StopPuzzle;
  static inline Engine::StaticEvent<> WheelDisappear;

  // The bar's button; it acts on the press, not on the click.
  Engine::Ref<ClickableObjectScript> button;
  // The bar's figure; the one on the bar's own object when the scene sets none.
  Engine::Ref<Engine::Figure> mySkel;

  // The active scene's name, read on the first frame.
  const std::string& SceneName() const { return sceneName; }
  // The program has blocks, so the play button may be used.
  bool IsPlayEnabled() const { return isPlayEnabled; }
  // Sequence Mode is transferring a program, or the toy runs it.
  bool IsInSequencePlay() const { return isInSequencePlay; }
  // A puzzle program is running.
  bool IsPuzzlePlay() const { return isPuzzlePlay; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  enum class Role { None, FreeStop, SequencePlay, PuzzleToggle };

  void OnButtonDown();
  void FreeStop();
  void SequencePlay();
  void PuzzleToggle();
  void TogglePress();

  void OnSequenceActionAdded();
  void OnSequenceActionRemoved();
  void OnSequenceIsPlaying();
  void OnSequenceStopClicked();
  void OnPuzzleActionAdded();
  void OnPuzzleActionAddedInTutorial();
  void OnPuzzleActionRemoved();
  void OnRestartAfterReset();
  void OnRunEnded();
  void OnResetLevel();

  // The stop animations of Sequence and Puzzle Mode: `stop` once, sending the wheel away
  // at its event, then `loop` looping (the entry returned).
  Engine::TrackEntry& PlayStop(const char* stop, const char* loop);
  void Loop(const char* animation);

  std::string sceneName;
  bool isPlayEnabled = false;
  bool isInSequencePlay = false;
  bool isPuzzlePlay = false;
  Role role_ = Role::None;
  Engine::Subscriptions subscriptions_;
  Engine::Subscriptions buttonSubscription_;
};

}  // namespace Tarnvale
