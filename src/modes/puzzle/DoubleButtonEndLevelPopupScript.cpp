/*
 * Hands the base popup its two buttons, cancel on the left and confirm on the right, and routes
 * their clicks to the no and yes answers.
 */
#include "modes/puzzle/DoubleButtonEndLevelPopupScript.h"

#include "ui/PopupConfirmButtonScript.h"

namespace Tarnvale::PuzzleMode {

std::vector<EndLevelPopupScript::Button> DoubleButtonEndLevelPopupScript::Buttons() {
  return {
      {LeftButton, cancelButtonSkel.Get(), cancelButtonSkelFader.Get(), cancelButton.Get(), &cancelCleanupCoroutine},
      {RightButton, confirmButtonSkel.Get(), confirmButtonSkelFader.Get(), confirmButton.Get(),
       &confirmCleanupCoroutine}};
}

void DoubleButtonEndLevelPopupScript::ConnectButtons() {
  // The flag keeps a repeated show from subscribing twice; while the button is missing it stays
  // false, so a later show tries again.
  if (!confirmationEventAdded && confirmButton) {
    buttonSubscriptions.Add(confirmButton->Clicked, [this] {
      SetButtonsEnabled(false);
      OnYesPress();
    });
    confirmationEventAdded = true;
  }
  if (!cancelEventAdded && cancelButton) {
    buttonSubscriptions.Add(cancelButton->Clicked, [this] {
      SetButtonsEnabled(false);
      OnNoPress();
    });
    cancelEventAdded = true;
  }
}

}  // namespace Tarnvale::PuzzleMode
