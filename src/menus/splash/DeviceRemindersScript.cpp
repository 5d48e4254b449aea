/*
 * Steps through the reminders, moved on by the closing events of the popups. next_ is the step
 * still to be looked at and belongs to this component, while shown and pending last for the run.
 * OpenNext either opens one popup and returns until it closes, or falls through to the end.
 */
#include "menus/splash/DeviceRemindersScript.h"

#include "controllers/AbstractGameController.h"
#include "engine/core/Statics.h"
#include "shell/TextKeys.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale::Splash {
namespace {

// Lives for the run of the app, as the controller's own first-run mark does.
struct State {
  bool shown = false;
  bool pending = false;
};
State& S() { return Engine::Statics::Resettable<State>(); }

}  // namespace

bool DeviceRemindersScript::Due() {
  return !HeadphoneControllerScript::CanDetectHeadphones() || !DeviceVolumeControllerScript::CanReadVolume();
}

bool DeviceRemindersScript::Pending() { return S().pending; }

void DeviceRemindersScript::OnEnable() {
  subscriptions_.Add(HeadphonesPopupPanelScript::HeadphonesPopupClose, [this] {
    if (next_ == Step::Volume) OpenNext();
  });
  subscriptions_.Add(VolumePopupPanelScript::VolumePopupClose, [this] {
    // pending tells the last reminder's closing from that of a later volume warning, which also
    // finds next_ at Done.
    if (next_ == Step::Done && S().pending) OpenNext();
  });
}

void DeviceRemindersScript::OnDisable() { subscriptions_.Clear(); }

void DeviceRemindersScript::Start() {
  if (S().shown || !Due()) return;
  S().shown = true;
  S().pending = true;
  StartCoroutine(OpenAfterDelay());
}

Engine::Routine DeviceRemindersScript::OpenAfterDelay() {
  co_await Engine::WaitForSeconds(delay);
  OpenNext();
}

void DeviceRemindersScript::OpenNext() {
  if (next_ == Step::Headphones) {
    // Moved on before opening, so that the closing handler finds the next step. If only the volume
    // is unreadable, the code runs on to its popup at once.
    next_ = Step::Volume;
    if (!HeadphoneControllerScript::CanDetectHeadphones()) {
      GameControllerSteps::HeadphonesPopup().OpenHeadphonesPopup(TextKeys::POPUP_HEADPHONES_TITLE,
                                                                 TextKeys::POPUP_HEADPHONES_MESSAGE, true);
      return;
    }
  }
  if (next_ == Step::Volume) {
    next_ = Step::Done;
    if (!DeviceVolumeControllerScript::CanReadVolume()) {
      GameControllerSteps::VolumePopup().OpenVolumePopup(TextKeys::POPUP_VOL_TITLE, TextKeys::POPUP_VOL_MESSAGE);
      return;
    }
  }
  // Cleared before the event, because the controller's StartRoaring returns while Pending is true.
  S().pending = false;
  RemindersClosed.Raise();
}

}  // namespace Tarnvale::Splash
