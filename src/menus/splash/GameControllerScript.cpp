#include "menus/splash/GameControllerScript.h"

#include "engine/core/Statics.h"
#include "menus/MenuLinks.h"
#include "menus/splash/ActivityMenuScript.h"
#include "menus/splash/DeviceRemindersScript.h"
#include "shell/SceneObjectName.h"
#include "shell/TextKeys.h"

namespace Tarnvale::Splash {
namespace {

// Lives for the run of the app: later visits of the menu skip the checks.
struct State {
  bool firstRunDone = false;
};
State& S() { return Engine::Statics::Resettable<State>(); }

}  // namespace

bool GameControllerScript::FirstRunDone() { return S().firstRunDone; }

const char* GameControllerScript::SceneOf(ActivityType type) {
  switch (type) {
    case ActivityType::FreeMode:
      return SceneObjectName::FREE_MODE_SCENE_NAME;
    case ActivityType::SequenceMode:
      return SceneObjectName::SEQUENCE_MODE_SCENE_NAME;
    case ActivityType::PuzzleMode:
      break;
  }
  return SceneObjectName::PUZZLE_LEVEL_SCENE_NAME;
}

void GameControllerScript::OnEnable() {
  if (IsDuplicate()) return;
  subscriptions_.Add(ActivityMenuScript::ActivitySelected, [this](ActivityType type) { OnActivitySelected(type); });
  subscriptions_.Add(VolumePopupPanelScript::VolumePopupClose, [this] { OnVolumePopupClose(); });
  subscriptions_.Add(HeadphonesPopupPanelScript::HeadphonesPopupClose, [this] { OnHeadphonePopupClosed(); });
  subscriptions_.Add(DeviceVolumeControllerScript::VolumeChanged, [this](float volume) { OnVolumeChanged(volume); });
  subscriptions_.Add(HeadphoneControllerScript::HeadphonesChange, [this](bool status) { OnHeadphonesChanged(status); });
  subscriptions_.Add(DeviceRemindersScript::RemindersClosed, [this] { StartRoaring(); });
}

void GameControllerScript::OnDisable() {
  subscriptions_.Clear();
  AbstractGameController::OnDisable();
}

void GameControllerScript::Start() {
  AbstractGameController::Start();
  if (IsDuplicate()) return;
  MenuLinks::DisableInput();
  if (S().firstRunDone) {
    isHeadphoneCheckPerformed = true;
    isVolumeCheckPerformed = true;
    StartRoaring();
  }
  StartCoroutine(EnableInteraction(SPLASH_START_DELAY));
}

Engine::Routine GameControllerScript::EnableInteraction(float delay) {
  co_await Engine::WaitForSeconds(delay);
  if (!S().firstRunDone) {
    if (GameControllerSteps::Headphones().AreHeadphonesConnected()) {
      // The child may dismiss it and play with the headphones in all the same.
      GameControllerSteps::HeadphonesPopup().OpenHeadphonesPopup(TextKeys::POPUP_HEADPHONES_TITLE,
                                                                 TextKeys::POPUP_HEADPHONES_MESSAGE, true);
    } else {
      isHeadphoneCheckPerformed = true;
      CheckVolume();
    }
    S().firstRunDone = true;
  }
  MenuLinks::EnableInput();
}

void GameControllerScript::CheckVolume() {
  if (GameControllerSteps::DeviceVolume().GetVolumeLevel() < VOLUME_THRESHOLD) {
    isVolumeOverThreshold = false;
    GameControllerSteps::VolumePopup().OpenVolumePopup(TextKeys::POPUP_VOL_TITLE, TextKeys::POPUP_VOL_MESSAGE);
    return;
  }
  isVolumeOverThreshold = true;
  isVolumeCheckPerformed = true;
  StartRoaring();
}

void GameControllerScript::StartRoaring() {
  // Where the checks cannot be made, the dragon roars once the child has seen the
  // reminders in their place.
  if (roarStarted || DeviceRemindersScript::Pending()) return;
  roarStarted = true;
  StartRoar.Raise();
}

void GameControllerScript::OnHeadphonePopupClosed() {
  // Closed with the headphones still in: the child dismissed the warning.
  if (!isHeadphoneCheckPerformed && GameControllerSteps::Headphones().AreHeadphonesConnected()) StartRoaring();
  isHeadphoneCheckPerformed = true;
}

void GameControllerScript::OnVolumePopupClose() {
  if (!isVolumeCheckPerformed) StartRoaring();
  isVolumeCheckPerformed = true;
}

void GameControllerScript::OnHeadphonesChanged(bool status) {
  if (isHeadphoneCheckPerformed) {
    AbstractGameController::OnHeadphonesChanged(status);
    if (status || isVolumeCheckPerformed) return;
  } else {
    // The first-run warning is up (or about to come up): plugging in changes nothing.
    if (status) return;
    // Closing it marks the headphone check as performed.
    GameControllerSteps::HeadphonesPopup().CloseHeaphonesPopup();
    if (isVolumeCheckPerformed) {
      if (!hasVolumeBeenChecked)
        isVolumeOverThreshold = GameControllerSteps::DeviceVolume().GetVolumeLevel() >= VOLUME_THRESHOLD;
      return;
    }
  }
  CheckVolume();
}

void GameControllerScript::OnVolumeChanged(float volume) {
  if (isVolumeCheckPerformed) {
    AbstractGameController::OnVolumeChanged(volume);
    return;
  }
  if (volume < VOLUME_THRESHOLD) return;
  isVolumeOverThreshold = true;
  // Its closing lets the dragon roar.
  GameControllerSteps::VolumePopup().CloseVolumePopup();
}

void GameControllerScript::OnActivitySelected(ActivityType type) {
  MenuLinks::DisableInput();
  StartCoroutine(ChangeScene(SceneOf(type), ACTIVITY_SCENE_CHANGE_DELAY));
}

}  // namespace Tarnvale::Splash
