/*
 * A popup's close event leads to OpenAfterDelay, which starts the OpenLater routine, which waits
 * and then calls Open for the next step. The four subscriptions made in OnEnable hold the order of
 * the cycle; Open itself knows nothing of what follows. While the component is disabled, a close
 * moves nothing on.
 */
#include "demo/PopupDemoScript.h"

#include "shell/TextKeys.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/SequencePopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale::Demo {

void PopupDemoScript::OnEnable() {
  subscriptions.Add(IntroPopupPanelScript::IntroPopupClose, [this] { OpenAfterDelay(Step::Headphones); });
  subscriptions.Add(HeadphonesPopupPanelScript::HeadphonesPopupClose, [this] { OpenAfterDelay(Step::Volume); });
  subscriptions.Add(VolumePopupPanelScript::VolumePopupClose, [this] { OpenAfterDelay(Step::Transfer); });
  subscriptions.Add(SequencePopupPanelScript::SequencePopupClose, [this] { OpenAfterDelay(Step::Intro); });
}

// The handlers capture this, so they are dropped here; OnEnable adds them afresh, and enabling
// again does not double them.
void PopupDemoScript::OnDisable() { subscriptions.Clear(); }

void PopupDemoScript::Start() { Open(Step::Intro); }

void PopupDemoScript::Open(Step step) {
  switch (step) {
    case Step::Intro:
      IntroPopupPanelScript::Instance()->OpenIntroPopup(TextKeys::FREE_MODE, TextKeys::POPUP_FREE_SUBTITLE,
                                                        TextKeys::POPUP_FREE_MESSAGE);
      break;
    case Step::Headphones:
      HeadphonesPopupPanelScript::Instance()->OpenHeadphonesPopup(TextKeys::POPUP_HEADPHONES_TITLE,
                                                                  TextKeys::POPUP_HEADPHONES_MESSAGE, true);
      break;
    case Step::Volume:
      VolumePopupPanelScript::Instance()->OpenVolumePopup(TextKeys::POPUP_VOL_TITLE, TextKeys::POPUP_VOL_MESSAGE);
      break;
    case Step::Transfer:
      SequencePopupPanelScript::Instance()->OpenSequencePopup(TextKeys::POPUP_TRANSFER_TITLE,
                                                              TextKeys::POPUP_TRANSFER_MESSAGE, true);
      break;
  }
}

void PopupDemoScript::OpenAfterDelay(Step step) {
  // At most one opening is pending: a second close within the delay replaces the first one's step
  // and starts the wait over.
  StopCoroutine(nextPopup);
  nextPopup = StartCoroutine(OpenLater(step));
}

Engine::Routine PopupDemoScript::OpenLater(Step step) {
  co_await Engine::WaitForSeconds(nextPopupDelay);
  Open(step);
}

}  // namespace Tarnvale::Demo
