/*
 * Opens and closes one notice, with isOpen guarding both directions so that a repeated call does
 * nothing and raises no event. The flag changes before its event goes out, so a handler of either
 * event already reads the new state from IsOpen().
 */
#include "modes/sequence/TransferFailedPopupPanelScript.h"

#include "ui/VolumePopupScript.h"

namespace Tarnvale::SequenceMode {

void TransferFailedPopupPanelScript::OpenTransferFailedPopup(const std::string& titleCode,
                                                             const std::string& messageCode) {
  if (isOpen) return;
  VolumePopupScript& popup = RequireParts(transferFailedPopup);
  isOpen = true;
  TransferFailedPopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  popup.Title = GetStringIfEmpty(popup.Title, titleCode, true);
  popup.Message = GetStringIfEmpty(popup.Message, messageCode, false);
  ShowGenericConfirmPopup(
      &popup, transferFailedCoroutine, nullptr, [this] { Dismiss(); }, true, true);
}

void TransferFailedPopupPanelScript::CloseTransferFailedPopup() {
  if (!isOpen) return;
  VolumePopupScript& popup = RequireParts(transferFailedPopup);
  isOpen = false;
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, transferFailedCoroutine, true, false);
  TransferFailedPopupClose.Raise();
}

// The callback handed over on opening. The click belongs to this path, so code that calls
// CloseTransferFailedPopup directly does not ask for it.
void TransferFailedPopupPanelScript::Dismiss() {
  PlayClickSound();
  CloseTransferFailedPopup();
}

}  // namespace Tarnvale::SequenceMode
