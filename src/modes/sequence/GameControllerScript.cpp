/*
 * Leads a Sequence Mode scene from its opening to its exit. Start turns input off, then either
 * leaves the opening to the closing of the tutorial or starts it after a delay; StartOpening sets
 * the container going, and its ContainerReady turns input on. SequenceScript's transfer events
 * open and close the popups, and the closing of the transfer notice raises SequenceIsPlaying if a
 * program is playing. isStopping and waitStop hold back the exit until the stop has been sent.
 */
#include "modes/sequence/GameControllerScript.h"

#include <stdexcept>
#include <string>

#include "audio/ButtonClickSoundControllerScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Platform.h"
#include "input/InputManager.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/sequence/ContainerScript.h"
#include "modes/sequence/SceneLinks.h"
#include "modes/sequence/SequenceScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "shell/AspectRatio.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/TextKeys.h"
#include "signalling/HFSoundPlayerScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/SequencePopupPanelScript.h"

namespace Tarnvale::SequenceMode {
namespace {

// Turns a missing scene object into an error that names it, so callers can use the reference
// without a null check. T needs a static Instance() that returns a pointer.
template <class T>
T& Require(const char* what) {
  T* instance = T::Instance();
  if (!instance) throw std::runtime_error(std::string("The scene doesn't have ") + what + ".");
  return *instance;
}

IntroPopupPanelScript& IntroPopup() { return Require<IntroPopupPanelScript>("an Intro Popup"); }
SequencePopupPanelScript& TransferPopup() { return Require<SequencePopupPanelScript>("a Sequence Popup"); }
TransferFailedPopupPanelScript& TransferFailedPopup() {
  return Require<TransferFailedPopupPanelScript>("a Transfer Failed Popup");
}
StateControllerScript& Progress() { return Require<StateControllerScript>("a State Controller"); }

void OpenTutorial(bool immediately) {
  auto& popup = IntroPopup();
  if (immediately)
    popup.OpenIntroPopupImmediately(TextKeys::SEQUENCE_MODE, TextKeys::POPUP_SEQUENCE_SUBTITLE,
                                    TextKeys::POPUP_SEQUENCE_MESSAGE);
  else
    popup.OpenIntroPopup(TextKeys::SEQUENCE_MODE, TextKeys::POPUP_SEQUENCE_SUBTITLE, TextKeys::POPUP_SEQUENCE_MESSAGE);
}

void DisableInput() {
  InputManager::DisableCameraTouch();
  InputManager::DisableTouch();
}

void EnableInput() {
  InputManager::EnableCameraTouch();
  InputManager::EnableTouch();
}

}  // namespace

// Computed once and kept, like the three checks below, so a screen shape that changes later is not
// noticed by this controller.
bool GameControllerScript::IsAboveFirstThreshold() {
  if (!isAboveFirstThresholdComputed) {
    isAboveFirstThreshold = AspectRatio::OfScreen() > AspectRatio::Of(firstThreshold);
    isAboveFirstThresholdComputed = true;
  }
  return isAboveFirstThreshold;
}

bool GameControllerScript::IsBelowSecondThreshold() {
  if (!isBelowSecondThresholdComputed) {
    // With a positive margin, a screen exactly at the threshold, or a rounding error under it,
    // does not count as below.
    isBelowSecondThreshold = AspectRatio::OfScreen() < AspectRatio::Of(secondThreshold) - THRESHOLD_MARGIN;
    isBelowSecondThresholdComputed = true;
  }
  return isBelowSecondThreshold;
}

bool GameControllerScript::IsAboveThirdThreshold() {
  if (!isAboveThirdThresholdComputed) {
    isAboveThirdThreshold = AspectRatio::OfScreen() > AspectRatio::Of(thirdThreshold) - THRESHOLD_MARGIN;
    isAboveThirdThresholdComputed = true;
  }
  return isAboveThirdThreshold;
}

bool GameControllerScript::IsAboveFourthThreshold() {
  if (!isAboveFourthThresholdComputed) {
    // The margin is added here but subtracted for the third threshold, so with a positive margin a
    // screen exactly at either one falls in the band between them.
    isAboveFourthThreshold = AspectRatio::OfScreen() > AspectRatio::Of(fourthThreshold) + THRESHOLD_MARGIN;
    isAboveFourthThresholdComputed = true;
  }
  return isAboveFourthThreshold;
}

// Picks one scale per band of screen shapes: below the second threshold, from the third to the
// fourth, and above the fourth. What lies between the second and the third keeps 1. ActionScript
// builds its resting and dragging scales on this value.
float GameControllerScript::ScreenScale() {
  if (IsBelowSecondThreshold()) return BELOW_1610_SCALE;
  if (IsAboveThirdThreshold() && !IsAboveFourthThreshold()) return ABOVE_189_SCALE;
  if (IsAboveFourthThreshold()) return ABOVE_1959_SCALE;
  return 1;
}

void GameControllerScript::OnEnable() {
  AbstractGameController::OnEnable();
  // A duplicate controller subscribes to nothing, so it does not handle the same events a second
  // time.
  if (IsDuplicate()) return;
  subscriptions_.Add(IntroPopupPanelScript::IntroPopupClose, [this] { OnIntroPopupClose(); });
  subscriptions_.Add(ContainerScript::ContainerReady, [this] { OnContainerReady(); });
  subscriptions_.Add(SequenceScript::StartSendingProgram, [this] { OnStartSendingProgram(); });
  subscriptions_.Add(SequenceScript::EndSendingProgram, [this] { OnEndSendingProgram(); });
  subscriptions_.Add(SequencePopupPanelScript::SequencePopupClose, [this] { OnSequencePopupClose(); });
  // Set from the moment a stop begins until ProgramStopSent; leaving and quitting both read it to
  // avoid asking for a second stop.
  subscriptions_.Add(SequenceScript::ProgramStop, [this] { isStopping = true; });
  subscriptions_.Add(SequenceScript::ProgramStopSent, [this] { OnProgramStopSent(); });
  subscriptions_.Add(SequenceScript::SendingProgramFailed, [this] { OnSendingProgramFailed(); });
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
  hfPlayer = &SceneLinks::SignalPlayer();
  if (Progress().GetGameStateByKey(StateControllerScript::SEQUENCE_MODE_TUTORIAL)) {
    isFirstOpening = false;
  } else {
    isFirstOpening = true;
    OpenTutorial(true);
  }
  if (IntroPopup().IsOpen()) {
    // The child must be able to close it; the opening waits for that.
    EnableInput();
    return;
  }
  StartOpeningSequences(INITIAL_START_DELAY);
}

void GameControllerScript::StartOpeningSequences(float delay) {
  StartCoroutine(SendSequenceModeStartSound());
  // Drops an opening that is still waiting out its delay, so that StartOpening is not raised by
  // both.
  StopCoroutine(initCoroutine);
  initCoroutine = StartCoroutine(InitCoroutine(delay));
}

Engine::Routine GameControllerScript::SendSequenceModeStartSound() {
  co_await Engine::NextFrame();
  hfPlayer->Play(HFSoundPlayerScript::S_START);
}

Engine::Routine GameControllerScript::InitCoroutine(float delay) {
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  StartOpening.Raise();
}

void GameControllerScript::OnIntroPopupClose() {
  // The tutorial can also be opened later from the upper bar; closing it then must not run the
  // opening again.
  if (!isFirstOpening) return;
  isFirstOpening = false;
  DisableInput();
  // The tutorial is recorded as seen when it is closed, not when it is shown.
  Progress().UpdateState(StateControllerScript::SEQUENCE_MODE_TUTORIAL, true);
  StartOpeningSequences(AFTER_TUTORIAL_START_DELAY);
}

void GameControllerScript::OnContainerReady() { EnableInput(); }

void GameControllerScript::OnStartSendingProgram() {
  TransferPopup().OpenSequencePopup(TextKeys::POPUP_TRANSFER_TITLE, TextKeys::POPUP_TRANSFER_MESSAGE, false);
}

void GameControllerScript::OnEndSendingProgram() { TransferPopup().CloseSequencePopup(); }

// The notice also closes when a transfer is abandoned; only a program that was sent
// whole plays.
void GameControllerScript::OnSequencePopupClose() {
  const SequenceScript* program = SequenceScript::Instance();
  if (program && program->IsPlayingProgram()) SequenceIsPlaying.Raise();
}

void GameControllerScript::OnProgramStopSent() {
  isStopping = false;
  // Completes an exit that OnClicked put off because the toy still had to be stopped.
  if (waitStop) LeaveScene();
}

void GameControllerScript::OnSendingProgramFailed() {
  TransferPopup().CloseSequencePopup();
  TransferFailedPopup().OpenTransferFailedPopup(TextKeys::POPUP_TRANSFER_FAILED_TITLE,
                                                TextKeys::POPUP_TRANSFER_FAILED_MESSAGE);
}

void GameControllerScript::OnPopupButtonClicked() {
  // A press while the tutorial is already open neither clicks nor opens it again.
  if (IntroPopup().IsOpen()) return;
  if (auto* clicks = ButtonClickSoundControllerScript::Instance()) clicks->PlayClickSound();
  OpenTutorial(false);
}

void GameControllerScript::OnClicked(Engine::GameObject* clicked) {
  if (!clicked || clicked->Name() != SceneObjectName::HOME_BUTTON) return;
  // Input goes off before the exit is decided, so no further press comes in while it waits for the
  // stop.
  DisableInput();
  SendHomeButtonClickedEvent();
  SequenceScript& program = SceneLinks::Program();
  if (program.IsPlayingProgram()) {
    // A playing program is asked to stop unless a stop is already under way; in both cases
    // OnProgramStopSent leaves the scene. Only with nothing playing and nothing stopping does the
    // scene close at once.
    if (!isStopping) program.ForceStop();
    waitStop = true;
  } else if (isStopping) {
    waitStop = true;
  } else {
    LeaveScene();
  }
}

// The loop goes on until the toy has heard the stop: the silence before it, then the
// signal in full. No press may start the toy again meanwhile.
void GameControllerScript::OnQuitting() {
  DisableInput();
  SequenceScript* program = SequenceScript::Instance();
  // With no program playing and no stop under way there is nothing to wait for, and the quit is
  // not held.
  if (!program || (!program->IsPlayingProgram() && !isStopping)) return;
  if (!isStopping) program->ForceStop();
  const std::string stop = std::string(HFSoundPlayerScript::HF_PREFIX) + HFSoundPlayerScript::FM_STOP;
  // The hold is the sum of the two: a delay of 0.5 and a clip of 1.5 would hold the quit for 2.
  Engine::Platform::HoldQuit(SequenceScript::BETWEEN_COMMAND_DELAY + hfPlayer->getClip(stop)->Length());
}

void GameControllerScript::LeaveScene() {
  CloseScene();
  StartCoroutine(ChangeScene(SceneObjectName::SPLASH_SCENE_NAME, HOME_SCENE_CHANGE_DELAY));
}

}  // namespace Tarnvale::SequenceMode
