/*
 * Guards the headphones box with `isOpen`, so repeated opens or closes do nothing, and passes the
 * actual showing and closing to the shared panel steps.
 */
#include "ui/HeadphonesPopupPanelScript.h"

#include "ui/VolumePopupScript.h"

namespace Tarnvale {

void HeadphonesPopupPanelScript::OpenHeadphonesPopup(const std::string& titleCode, const std::string& messageCode,
                                                     bool addTrigger) {
  if (isOpen) return;
  // Checked before `isOpen` is set, so a panel with missing parts raises without being left marked
  // as open.
  VolumePopupScript& popup = RequireParts(headphonesPopup);
  isOpen = true;
  gameObject().SetAsLastSibling();
  HeadphonesPopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  popup.Title = GetStringIfEmpty(popup.Title, titleCode, true);
  popup.Message = GetStringIfEmpty(popup.Message, messageCode, false);
  // The confirm answer is empty. The explicit Callback gives both branches of the choice a common
  // type, which a bare lambda and nullptr lack.
  ShowGenericConfirmPopup(&popup, headphonesCoroutine, nullptr, addTrigger ? Callback([this] { Dismiss(); }) : nullptr,
                          true, true);
}

void HeadphonesPopupPanelScript::CloseHeaphonesPopup() {
  if (!isOpen) return;
  VolumePopupScript& popup = RequireParts(headphonesPopup);
  isOpen = false;
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, headphonesCoroutine, true, false);
  HeadphonesPopupClose.Raise();
}

void HeadphonesPopupPanelScript::Dismiss() {
  PlayClickSound();
  CloseHeaphonesPopup();
}

}  // namespace Tarnvale
