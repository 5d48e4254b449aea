/*
 * Keeps a single notice open at a time, with isOpen guarding both ends. The two openings share
 * BeginOpen, which raises the event where asked and fills the popup's texts before the popup is
 * shown. Both answers lead through Dismiss to ClosePopup.
 */
#include "menus/splash/ComingSoonPopupPanelScript.h"

#include "menus/splash/ComingSoonPopupScript.h"

namespace Tarnvale::Splash {

bool ComingSoonPopupPanelScript::BeginOpen(const std::string& titleCode, const std::string& subtitleCode,
                                           const std::string& messageCode, bool raiseEvent) {
  if (isOpen) return false;
  ComingSoonPopupScript& popup = RequireParts(comingSoonPopup);
  // Set before the event goes out, so a listener that asks for another opening is turned away.
  isOpen = true;
  if (raiseEvent) ComingSoonPopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  popup.Title = TextOf(titleCode, false);
  popup.Subtitle = TextOf(subtitleCode, false);
  popup.Message = messageCode.empty() ? std::string() : TextOf(messageCode, false);
  return true;
}

void ComingSoonPopupPanelScript::OpenPopup(const std::string& titleCode, const std::string& subtitleCode,
                                           const std::string& messageCode) {
  if (!BeginOpen(titleCode, subtitleCode, messageCode, true)) return;
  auto dismiss = [this] { Dismiss(); };
  ShowGenericConfirmPopup(comingSoonPopup.Get(), comingSoonCoroutine, dismiss, dismiss, true, true);
}

void ComingSoonPopupPanelScript::OpenPopupImmediately(const std::string& titleCode, const std::string& subtitleCode,
                                                      const std::string& messageCode) {
  if (!BeginOpen(titleCode, subtitleCode, messageCode, false)) return;
  auto dismiss = [this] { Dismiss(); };
  ShowGenericConfirmPopupImmediately(comingSoonPopup.Get(), comingSoonCoroutine, dismiss, dismiss, true, true);
}

void ComingSoonPopupPanelScript::ClosePopup() {
  // A second close does nothing, so listeners hear one closing per opening.
  if (!isOpen) return;
  ComingSoonPopupScript& popup = RequireParts(comingSoonPopup);
  isOpen = false;
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, comingSoonCoroutine, true, false);
  // Raised after an immediate opening too, although that one raised no opening event. isOpen is
  // already false here, so a listener may open the notice again.
  ComingSoonPopupClose.Raise();
}

void ComingSoonPopupPanelScript::Dismiss() {
  PlayClickSound();
  ClosePopup();
}

}  // namespace Tarnvale::Splash
