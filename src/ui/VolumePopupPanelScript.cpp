#include "ui/VolumePopupPanelScript.h"

#include "ui/VolumePopupScript.h"

namespace Tarnvale {

void VolumePopupPanelScript::OpenVolumePopup(const std::string& titleCode, const std::string& messageCode) {
  if (isOpen) return;
  isOpen = true;
  gameObject().SetAsLastSibling();
  VolumePopupOpen.Raise();
  VolumePopupScript& popup = *volumePopup;
  popup.SetBlocksRaycasts(true);
  popup.Title = GetStringIfEmpty(popup.Title, titleCode, true);
  popup.Message = GetStringIfEmpty(popup.Message, messageCode, false);
  ShowGenericConfirmPopup(
      &popup, volumeCoroutine, nullptr, [this] { Dismiss(); }, true, true);
}

void VolumePopupPanelScript::CloseVolumePopup() {
  if (!isOpen) return;
  isOpen = false;
  volumePopup->SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(volumePopup.Get(), volumeCoroutine, true, false);
  VolumePopupClose.Raise();
}

void VolumePopupPanelScript::Dismiss() {
  PlayClickSound();
  CloseVolumePopup();
}

}  // namespace Tarnvale
