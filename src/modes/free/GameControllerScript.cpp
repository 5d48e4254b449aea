/*
 * Turns scene events into signals for the toy and keeps track of whether a stop is still owed.
 * Start leads, directly or once the introduction closes, to StartOpeningSequences; touch then
 * stays off until LoadingScript reports LoadComplete. After that, ActionDown starts the step timer
 * and sends the action's signal, and StopOnUp reads the timer to choose when the stop goes out. A
 * press sets hasStopToBeSent and sending a stop clears it, which tells the home button and the
 * quit handler whether one is due.
 */
#include "modes/free/GameControllerScript.h"

#include <stdexcept>

#include "audio/ButtonClickSoundControllerScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Platform.h"
#include "engine/device/Screen.h"
#include "input/InputManager.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/free/ActionScript.h"
#include "modes/free/LoadingScript.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/TextKeys.h"
#include "signalling/HFSoundPlayerScript.h"
#include "ui/IntroPopupPanelScript.h"

namespace Tarnvale::FreeMode {
namespace {

IntroPopupPanelScript& IntroPopup() {
  auto* panel = IntroPopupPanelScript::Instance();
  if (!panel) throw std::runtime_error("The scene doesn't have an Intro Popup.");
  return *panel;
}

StateControllerScript& Progress() {
  auto* store = StateControllerScript::Instance();
  if (!store) throw std::runtime_error("The scene doesn't have a State Controller.");
  return *store;
}

HFSoundPlayerScript& SignalPlayer() {
  auto* player = HFSoundPlayerScript::Instance();
  if (!player) throw std::runtime_error("The scene doesn't have an HF Sound Player.");
  return *player;
}

// The length of the signal of `code`, known also where signals are only logged.
double SignalLength(HFSoundPlayerScript& player, const char* code) {
  // The clip is looked up under HF_PREFIX plus the code, whereas PlaySignal hands the player the
  // bare code.
  return player.getClip(std::string(HFSoundPlayerScript::HF_PREFIX) + code)->Length();
}

void OpenTutorial(bool immediately) {
  auto& popup = IntroPopup();
  if (immediately)
    popup.OpenIntroPopupImmediately(TextKeys::FREE_MODE, TextKeys::POPUP_FREE_SUBTITLE, TextKeys::POPUP_FREE_MESSAGE);
  else
    popup.OpenIntroPopup(TextKeys::FREE_MODE, TextKeys::POPUP_FREE_SUBTITLE, TextKeys::POPUP_FREE_MESSAGE);
}

void DisableInput() {
  InputManager::DisableTouch();
  InputManager::DisableCameraTouch();
}

void EnableInput() {
  InputManager::EnableTouch();
  InputManager::EnableCameraTouch();
}

float ScreenRatio() {
  // Without the casts the division would be of integers: 1920 by 1200 would give 1 instead of 1.6.
  return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}

}  // namespace

bool GameControllerScript::IsBelow1610Threshold() {
  if (!isBelow1610ThresholdComputed) {
    // With the default 16:10 the limit is 1.6 - 0.01 = 1.59, so 1920x1200 (1.6) is not below it
    // and 1024x768 (1.33) is.
    isBelow1610Threshold = ScreenRatio() < below1610Threshold.x / below1610Threshold.y - THRESHOLD_MARGIN;
    isBelow1610ThresholdComputed = true;
  }
  return isBelow1610Threshold;
}

bool GameControllerScript::IsAboveFirstThreshold() {
  if (!isAboveFirstThresholdComputed) {
    // The comparison is strict: with the default 16:9, a 1920x1080 screen is not above the
    // threshold, while 2340x1080 (2.17) is.
    isAboveFirstThreshold = ScreenRatio() > firstThreshold.x / firstThreshold.y;
    isAboveFirstThresholdComputed = true;
  }
  return isAboveFirstThreshold;
}

bool GameControllerScript::IsAboveSecondThreshold() {
  if (!isAboveSecondThresholdComputed) {
    isAboveSecondThreshold = ScreenRatio() > secondThreshold.x / secondThreshold.y;
    isAboveSecondThresholdComputed = true;
  }
  return isAboveSecondThreshold;
}

void GameControllerScript::OnEnable() {
  AbstractGameController::OnEnable();
  // A duplicate controller must not subscribe, or one press would be answered twice.
  if (IsDuplicate()) return;
  subscriptions_.Add(LoadingScript::LoadComplete, [this] { OnLoadComplete(); });
  subscriptions_.Add(ActionScript::ActionDown, [this](DragonAction::ActionType action) { OnActionDown(action); });
  subscriptions_.Add(ActionScript::StopOnUp, [this](DragonAction::ActionType) { OnStopOnUp(); });
  subscriptions_.Add(BottomUiScript::StopDown, [this] { OnStopDown(); });
  subscriptions_.Add(IntroPopupPanelScript::IntroPopupClose, [this] { OnIntroPopupClose(); });
  subscriptions_.Add(UpperUiScript::PopupButtonClicked, [this] { OnPopupButtonClicked(); });
  subscriptions_.Add(Engine::Platform::Quitting, [this] { OnQuitting(); });
}

void GameControllerScript::OnDisable() {
  subscriptions_.Clear();
  AbstractGameController::OnDisable();
}

void GameControllerScript::Start() {
  AbstractGameController::Start();
  if (IsDuplicate()) return;
  DisableInput();
  // Has to be set before any signal is played, because PlaySignal uses it without a check.
  hfPlayer = &SignalPlayer();
  if (Progress().GetGameStateByKey(StateControllerScript::FREE_MODE_TUTORIAL)) {
    isFirstOpening = false;
  } else {
    OpenTutorial(true);
    isFirstOpening = true;
  }
  if (IntroPopup().IsOpen()) {
    // The child must be able to close it; the opening waits for that.
    EnableInput();
    return;
  }
  StartOpeningSequences(INITIAL_START_DELAY);
}

void GameControllerScript::StartOpeningSequences(float delay) {
  StartCoroutine(SendFreeModeStartSound());
  // A repeated call replaces an opening that is still waiting, so StartOpening is not raised
  // twice.
  StopCoroutine(initCoroutine);
  initCoroutine = StartCoroutine(InitCoroutine(delay));
}

Engine::Routine GameControllerScript::SendFreeModeStartSound() {
  co_await Engine::NextFrame();
  PlaySignal(HFSoundPlayerScript::FM_START);
  co_await Engine::WaitForSeconds(SignalLength(*hfPlayer, HFSoundPlayerScript::FM_START));
}

Engine::Routine GameControllerScript::InitCoroutine(float delay) {
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  StartOpening.Raise();
}

void GameControllerScript::OnLoadComplete() {
  // Raised before touch comes back, so the buttons have been told that the screen is ready when
  // the first press can arrive.
  EnableHFInteraction.Raise();
  EnableInput();
}

void GameControllerScript::OnIntroPopupClose() {
  // Closing an introduction that was reopened with the popup button must not run the opening
  // again.
  if (!isFirstOpening) return;
  isFirstOpening = false;
  DisableInput();
  // Marked as seen on closing, not on opening, so a visit that ends before this point does not
  // mark it.
  Progress().UpdateState(StateControllerScript::FREE_MODE_TUTORIAL, true);
  StartOpeningSequences(AFTER_TUTORIAL_START_DELAY);
}

void GameControllerScript::OnPopupButtonClicked() {
  if (IntroPopup().IsOpen()) return;
  if (auto* clicks = ButtonClickSoundControllerScript::Instance()) clicks->PlayClickSound();
  OpenTutorial(false);
}

Engine::Routine GameControllerScript::TimerCoroutine() {
  for (;;) {
    // Loops until StopTimer ends it. Twelve completed waits make timerSteps 12, which TimePast
    // returns as 1.2 s.
    co_await Engine::WaitForSeconds(1.0 / TIMER_STEPS_PER_SECOND);
    ++timerSteps;
  }
}

void GameControllerScript::OnActionDown(DragonAction::ActionType action) {
  // A stop still waiting from the previous release would otherwise cut off the action that starts
  // here.
  CancelStop();
  StopTimer();
  timerSteps = 0;
  timerCoroutine = StartCoroutine(TimerCoroutine());
  if (const auto code = DragonAction::GetFreeModeCodeFromActionType(action)) PlaySignal(*code);
  hasStopToBeSent = true;
}

void GameControllerScript::OnStopOnUp() {
  StopTimer();
  CancelStop();
  const float t = TimePast();
  // A release read as 1.2 s waits 1.5 - 1.2 + 0.075 = 0.375 s, which puts the stop 1.575 s after
  // the press. In whole steps the window covers 1.0 to 1.5 s; 0.9 or 1.6 gives a delay of 0.
  const float delay = t >= STOP_WINDOW_START && t <= STOP_WINDOW_END ? STOP_WINDOW_END - t + STOP_DELAY_MARGIN : 0;
  stopCommandCoroutine = StartCoroutine(StopCommandCoroutine(delay));
}

Engine::Routine GameControllerScript::StopCommandCoroutine(float delay) {
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  // Cleared only after the wait, so leaving or quitting during the delay still finds a stop due
  // and sends it at once.
  hasStopToBeSent = false;
  PlaySignal(HFSoundPlayerScript::FM_STOP);
}

void GameControllerScript::OnStopDown() {
  StopTimer();
  // Drops a delayed stop, which would otherwise follow this one as a second signal. The stop
  // itself is sent whether or not an action is running.
  CancelStop();
  hasStopToBeSent = false;
  PlaySignal(HFSoundPlayerScript::FM_STOP);
}

void GameControllerScript::OnClicked(Engine::GameObject* clicked) {
  if (!clicked || clicked->Name() != SceneObjectName::HOME_BUTTON) return;
  // Touch goes off first, so that no new press can start the toy during the wait before the scene
  // change.
  DisableInput();
  SendHomeButtonClickedEvent();
  float delay = HOME_SCENE_CHANGE_DELAY;
  if (hasStopToBeSent) {
    SendStopNow();
    delay = HOME_STOP_SCENE_CHANGE_DELAY;
  }
  StartCoroutine(ChangeScene(SceneObjectName::SPLASH_SCENE_NAME, delay));
}

// The loop goes on for the length of the stop signal, so the toy hears it before the app
// has gone; no press may start the toy again meanwhile.
void GameControllerScript::OnQuitting() {
  if (hasStopToBeSent) {
    SendStopNow();
    Engine::Platform::HoldQuit(SignalLength(*hfPlayer, HFSoundPlayerScript::FM_STOP));
  }
  DisableInput();
}

void GameControllerScript::SendStopNow() {
  hasStopToBeSent = false;
  StopTimer();
  CancelStop();
  PlaySignal(HFSoundPlayerScript::FM_STOP);
}

// Leaves timerSteps as it is: OnStopOnUp stops the timer first and then reads the length of the
// press from it. The next press sets it back to zero.
void GameControllerScript::StopTimer() { StopCoroutine(timerCoroutine); }

void GameControllerScript::CancelStop() { StopCoroutine(stopCommandCoroutine); }

void GameControllerScript::PlaySignal(const std::string& code) { hfPlayer->Play(code); }

}  // namespace Tarnvale::FreeMode
