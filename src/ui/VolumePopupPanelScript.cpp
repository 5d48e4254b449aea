/*
 * Shows and closes the volume notice, with isOpen as the guard: a second open, or a close while
 * closed, returns before it touches the popup or raises an event.
 */
#include "ui/VolumePopupPanelScript.h"

#include "ui/VolumePopupScript.h"

namespace Tarnvale {

void VolumePopupPanelScript::OpenVolumePopup(const std::string& titleCode, const std::string& messageCode) {
  if (isOpen) return;
  VolumePopupScript& popup = RequireParts(volumePopup);
  isOpen = true;
  gameObject().SetAsLastSibling();
  VolumePopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  popup.Title = GetStringIfEmpty(popup.Title, titleCode, true);
  popup.Message = GetStringIfEmpty(popup.Message, messageCode, false);
  ShowGenericConfirmPopup(
      &popup, volumeCoroutine, nullptr, [this] { Dismiss(); }, true, true);
}

void VolumePopupPanelScript::CloseVolumePopup() {
  if (!isOpen) return;
  VolumePopupScript& popup = RequireParts(volumePopup);
  // Changed before VolumePopupClose is raised, so a listener that asks IsOpen() gets false and can
  // open the notice again.
  isOpen = false;
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, volumeCoroutine, true, false);
  VolumePopupClose.Raise();
}

void VolumePopupPanelScript::Dismiss() {
  PlayClickSound();
  CloseVolumePopup();
}

}  // namespace Tarnvale
