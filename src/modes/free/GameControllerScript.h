// The Free Mode scene controller: the live remote control of the toy. It runs the
// opening of the scene (the introduction on the child's first visit, the start signal,
// the staged appearance of the screen), turns every press of an action button into the
// action's signal, decides when the stop signal follows a release, answers the stop
// button and the home button, and tells the layout components of the scene how wide
// the screen is.
//
// The stop after a release: a release between 0.99 s and 1.5 s after the press (while
// the button's loading ring is still running) sends the stop 1.575 s after the press;
// every other release sends it at once. A new press cancels a stop still waiting.
//
// The toy is never left running behind the app: leaving by the home button sends the
// stop and waits for the toy to hear it, and so does quitting the app.
#pragma once

#include <string>

#include "controllers/AbstractGameController.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "signalling/DragonAction.h"

namespace Tarnvale {
class HFSoundPlayerScript;
}

namespace Tarnvale::FreeMode {

class GameControllerScript : public AbstractGameController<GameControllerScript> {
 public:
  // How long a button must be held before its action counts as sent.
  static constexpr float SENDING_DURATION = 1.1f;
  // The scale of an action button on screens wider than 16:9.
  static constexpr float REDUCED_SCALE = 0.9f;
  // Margin below the 16:10 threshold, so that a 16:10 screen counts as 16:10.
  static constexpr float THRESHOLD_MARGIN = 0.01f;
  // The press timer counts in steps of a tenth of a second.
  static constexpr int TIMER_STEPS_PER_SECOND = 10;
  // Releases in this span after the press (the length of the loading ring) hold their
  // stop back to STOP_WINDOW_END + STOP_DELAY_MARGIN after the press.
  static constexpr float STOP_WINDOW_START = 0.99f;
  static constexpr float STOP_WINDOW_END = 1.5f;
  static constexpr float STOP_DELAY_MARGIN = 0.075f;
  // The opening's delay after the introduction has been closed.
  static constexpr float AFTER_TUTORIAL_START_DELAY = 0.3f;
  // The wait before leaving by the home button while the toy runs: long enough for it to
  // hear the stop.
  static constexpr float HOME_STOP_SCENE_CHANGE_DELAY = 1.3f;

  // The staged appearance of the screen begins.
  static inline Engine::StaticEvent<> StartOpening;
  // The screen is ready: the action buttons of the current category may be pressed.
  static inline Engine::StaticEvent<> EnableHFInteraction;

  // Screen-ratio thresholds as width and height.
  Engine::Vec2 below1610Threshold{16, 10};
  Engine::Vec2 firstThreshold{16, 9};
  Engine::Vec2 secondThreshold{19, 9};

  // Worked out from the screen on first use and kept.
  bool IsBelow1610Threshold();
  bool IsAboveFirstThreshold();
  bool IsAboveSecondThreshold();

  // The introduction opened on the first visit has not been closed yet.
  bool IsFirstOpening() const { return isFirstOpening; }
  // Seconds since the last press, in steps of TIMER_STEP.
  float TimePast() const { return static_cast<float>(timerSteps) / TIMER_STEPS_PER_SECOND; }
  // The toy runs an action: no stop has been sent since the last press.
  bool HasStopToBeSent() const { return hasStopToBeSent; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClicked(Engine::GameObject* clicked) override;

 private:
  Engine::Routine SendFreeModeStartSound();
  Engine::Routine InitCoroutine(float delay);
  Engine::Routine TimerCoroutine();
  Engine::Routine StopCommandCoroutine(float delay);

  void StartOpeningSequences(float delay);
  void OnLoadComplete();
  void OnActionDown(DragonAction::ActionType action);
  void OnStopOnUp();
  void OnStopDown();
  void OnIntroPopupClose();
  void OnPopupButtonClicked();
  void OnQuitting();

  void StopTimer();
  void CancelStop();
  // Ends what the toy runs at once: the timer and a waiting stop dropped, the stop sent.
  void SendStopNow();
  void PlaySignal(const std::string& code);

  Engine::Ref<HFSoundPlayerScript> hfPlayer;
  bool isFirstOpening = false;
  // Whole steps, so that the thresholds compare exactly.
  int timerSteps = 0;
  bool hasStopToBeSent = false;
  Engine::RoutineHandle initCoroutine;
  Engine::RoutineHandle stopCommandCoroutine;
  Engine::RoutineHandle timerCoroutine;

  bool isBelow1610Threshold = false;
  bool isAboveFirstThreshold = false;
  bool isAboveSecondThreshold = false;
  bool isBelow1610ThresholdComputed = false;
  bool isAboveFirstThresholdComputed = false;
  bool isAboveSecondThresholdComputed = false;

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::FreeMode
