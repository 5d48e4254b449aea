/*
 * Opens and closes the transfer notice through the generic show and close of the base panel, which
 * share sequenceCoroutine. Opening is announced before the popup is shown, closing after the close
 * was begun.
 */
#include "ui/SequencePopupPanelScript.h"

#include "ui/VolumePopupScript.h"

namespace Tarnvale {

void SequencePopupPanelScript::OpenSequencePopup(const std::string& titleCode, const std::string& messageCode,
                                                 bool addTrigger) {
  VolumePopupScript& popup = RequireParts(sequencePopup);
  SequencePopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  popup.Title = GetStringIfEmpty(popup.Title, titleCode, true);
  popup.Message = GetStringIfEmpty(popup.Message, messageCode, false);
  // A null callback leaves the background tap without an action; otherwise it runs Dismiss, which
  // adds the click sound to the close.
  ShowGenericConfirmPopup(&popup, sequenceCoroutine, nullptr, addTrigger ? Callback([this] { Dismiss(); }) : nullptr,
                          true, true);
}

void SequencePopupPanelScript::CloseSequencePopup() {
  VolumePopupScript& popup = RequireParts(sequencePopup);
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, sequenceCoroutine, true, false);
  SequencePopupClose.Raise();
}

void SequencePopupPanelScript::Dismiss() {
  PlayClickSound();
  CloseSequencePopup();
}

}  // namespace Tarnvale
