/*
 * Opens and closes the introduction box around one `isOpen` flag. Both openings go through
 * BeginOpen, which checks the parts, marks the panel open and fills in the texts, and then show
 * the box with Dismiss as both answers.
 */
#include "ui/IntroPopupPanelScript.h"

#include "ui/IntroPopupScript.h"

namespace Tarnvale {

bool IntroPopupPanelScript::BeginOpen(const std::string& titleCode, const std::string& subtitleCode,
                                      const std::string& messageCode, bool raiseEvent) {
  if (isOpen) return false;
  // An incomplete box raises here, while the panel still counts as closed.
  IntroPopupScript& popup = RequireParts(introPopup);
  isOpen = true;
  // Listeners already see IsOpen as true, but the box has neither its texts nor its answers yet.
  if (raiseEvent) IntroPopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  popup.Title = GetStringIfEmpty(popup.Title, titleCode, false);
  popup.Subtitle = GetStringIfEmpty(popup.Subtitle, subtitleCode, false);
  popup.Message = GetStringIfEmpty(popup.Message, messageCode, false);
  return true;
}

void IntroPopupPanelScript::OpenIntroPopup(const std::string& titleCode, const std::string& subtitleCode,
                                           const std::string& messageCode) {
  if (!BeginOpen(titleCode, subtitleCode, messageCode, true)) return;
  // One lambda serves as both answers, so confirming and cancelling end the same way.
  auto dismiss = [this] { Dismiss(); };
  ShowGenericConfirmPopup(introPopup.Get(), introCoroutine, dismiss, dismiss, true, true);
}

void IntroPopupPanelScript::OpenIntroPopupImmediately(const std::string& titleCode, const std::string& subtitleCode,
                                                      const std::string& messageCode) {
  if (!BeginOpen(titleCode, subtitleCode, messageCode, false)) return;
  auto dismiss = [this] { Dismiss(); };
  ShowGenericConfirmPopupImmediately(introPopup.Get(), introCoroutine, dismiss, dismiss, true, true);
}

void IntroPopupPanelScript::CloseIntroPopup() {
  if (!isOpen) return;
  IntroPopupScript& popup = RequireParts(introPopup);
  // Cleared before the closing steps and the event, so a listener of IntroPopupClose may open the
  // introduction again.
  isOpen = false;
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, introCoroutine, true, false);
  IntroPopupClose.Raise();
}

void IntroPopupPanelScript::Dismiss() {
  PlayClickSound();
  CloseIntroPopup();
}

}  // namespace Tarnvale
