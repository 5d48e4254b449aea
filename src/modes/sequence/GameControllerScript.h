// The Sequence Mode scene controller. It runs the opening of the scene (the
// introduction on the child's first visit, the toy's Sequence Mode start signal, the
// staged appearance of the program and the palette), shows the transfer notice while a
// program is sent and announces when the sent program plays, tells the child when a
// program could not be sent, and tells the screen components how wide the screen is.
//
// The toy is never left running a program the app no longer shows: the home button
// stops a program that is being sent or played and leaves only once the stop signal has
// been heard in full, and quitting the app holds the quit until then.
//
// Screen shapes: width over height in pixels, worked out on first use and kept.
#pragma once

#include "controllers/AbstractGameController.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Tarnvale {
class HFSoundPlayerScript;
}

namespace Tarnvale::SequenceMode {

class GameControllerScript : public AbstractGameController<GameControllerScript> {
 public:
  // The most blocks a program holds.
  static constexpr int ACTION_MAX = 6;
  // Scale of the blocks and of the scaled elements on narrow and on wide screens.
  static constexpr float BELOW_1610_SCALE = 1.15f;
  static constexpr float ABOVE_189_SCALE = 0.93f;
  static constexpr float ABOVE_1959_SCALE = 0.88f;
  static constexpr float THRESHOLD_MARGIN = 0.01f;
  // The opening's delay after the first visit's introduction has been closed.
  static constexpr float AFTER_TUTORIAL_START_DELAY = 0.3f;

  // The opening animations may start.
  static inline Engine::StaticEvent<> StartOpening;
  // The transfer is over and the toy runs the program on its own.
  static inline Engine::StaticEvent<> SequenceIsPlaying;

  // Screen-ratio thresholds as width and height; set in the scene.
  Engine::Vec2 firstThreshold{19, 9};
  Engine::Vec2 secondThreshold{16, 10};
  Engine::Vec2 thirdThreshold{18, 9};
  Engine::Vec2 fourthThreshold{19.5f, 9};

  // Wider than 19:9, no margin.
  bool IsAboveFirstThreshold();
  // Narrower than 16:10 by more than the margin.
  bool IsBelowSecondThreshold();
  // Wider than 18:9 less the margin: 18:9 itself counts.
  bool IsAboveThirdThreshold();
  // Wider than 19.5:9 by more than the margin.
  bool IsAboveFourthThreshold();
  // The scale of the blocks and of the scaled elements on this screen: 1 on the shapes
  // the layout was made for.
  float ScreenScale();

  // The introduction opened on the first visit has not been closed yet.
  bool IsFirstOpening() const { return isFirstOpening; }
  // The stop signal is being sent.
  bool IsStopping() const { return isStopping; }
  // The scene is left once the stop signal has been heard.
  bool WaitStop() const { return waitStop; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClicked(Engine::GameObject* clicked) override;

 private:
  Engine::Routine SendSequenceModeStartSound();
  Engine::Routine InitCoroutine(float delay);

  void StartOpeningSequences(float delay);
  void OnIntroPopupClose();
  void OnContainerReady();
  void OnStartSendingProgram();
  void OnEndSendingProgram();
  void OnSequencePopupClose();
  void OnProgramStopSent();
  void OnSendingProgramFailed();
  void OnPopupButtonClicked();
  void OnQuitting();
  void LeaveScene();

  Engine::Ref<HFSoundPlayerScript> hfPlayer;
  Engine::RoutineHandle initCoroutine;
  bool isFirstOpening = false;
  bool isStopping = false;
  bool waitStop = false;

  bool isAboveFirstThreshold = false;
  bool isBelowSecondThreshold = false;
  bool isAboveThirdThreshold = false;
  bool isAboveFourthThreshold = false;
  bool isAboveFirstThresholdComputed = false;
  bool isBelowSecondThresholdComputed = false;
  bool isAboveThirdThresholdComputed = false;
  bool isAboveFourthThresholdComputed = false;

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::SequenceMode
