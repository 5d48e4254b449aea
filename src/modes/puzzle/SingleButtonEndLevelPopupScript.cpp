/*
 * Describes its single button to the base popup and, on a click, disables the buttons before
 * passing on the yes.
 */
#include "modes/puzzle/SingleButtonEndLevelPopupScript.h"

#include "ui/PopupConfirmButtonScript.h"

namespace Tarnvale::PuzzleMode {

std::vector<EndLevelPopupScript::Button> SingleButtonEndLevelPopupScript::Buttons() {
  return {{CurrentButton, animationSkel.Get(), animationSkelFader.Get(), confirmButton.Get(), &cleanupCoroutine}};
}

void SingleButtonEndLevelPopupScript::ConnectButtons() {
  // A second subscription would answer one click twice.
  if (confirmationEventAdded || !confirmButton) return;
  confirmation.Add(confirmButton->Clicked, [this] {
    SetButtonsEnabled(false);
    OnYesPress();
  });
  confirmationEventAdded = true;
}

}  // namespace Tarnvale::PuzzleMode
