#include "ui/HeadphonesPopupPanelScript.h"

#include "ui/VolumePopupScript.h"

namespace Tarnvale {

void HeadphonesPopupPanelScript::OpenHeadphonesPopup(const std::string& titleCode, const std::string& messageCode,
                                                     bool addTrigger) {
  if (isOpen) return;
  isOpen = true;
  gameObject().SetAsLastSibling();
  HeadphonesPopupOpen.Raise();
  VolumePopupScript& popup = *headphonesPopup;
  popup.SetBlocksRaycasts(true);
  popup.Title = GetStringIfEmpty(popup.Title, titleCode, true);
  popup.Message = GetStringIfEmpty(popup.Message, messageCode, false);
  ShowGenericConfirmPopup(&popup, headphonesCoroutine, nullptr, addTrigger ? Callback([this] { Dismiss(); }) : nullptr,
                          true, true);
}

void HeadphonesPopupPanelScript::CloseHeaphonesPopup() {
  if (!isOpen) return;
  isOpen = false;
  headphonesPopup->SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(headphonesPopup.Get(), headphonesCoroutine, true, false);
  HeadphonesPopupClose.Raise();
}

void HeadphonesPopupPanelScript::Dismiss() {
  PlayClickSound();
  CloseHeaphonesPopup();
}

}  // namespace Tarnvale
