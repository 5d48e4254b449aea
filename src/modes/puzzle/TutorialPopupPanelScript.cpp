/*
 * Fills and shows one shared popup for both tutorial forms. The four public openers just choose a
 * form and a way of opening; Open does the work, setting the texts and stars before the popup is
 * shown and choosing the handler for its button. That handler either closes the popup or first
 * swaps its text, and both forms end in CloseIntroPopup.
 */
#include "modes/puzzle/TutorialPopupPanelScript.h"

#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/TutorialPopupScript.h"
#include "shell/TextKeys.h"

namespace Tarnvale::PuzzleMode {
namespace {

// An empty key skips the lookup and gives an empty text.
std::string TextOrNone(const std::string& key) {
  return key.empty() ? std::string() : TutorialPopupPanelScript::TextOf(key, false);
}

}  // namespace

void TutorialPopupPanelScript::OpenIntroPopup(const std::string& titleCode, const std::string& subtitleCode,
                                              const std::string& messageCode, bool darkenBackgroundImmediately,
                                              int starsNumber) {
  Open(Form::Intro, darkenBackgroundImmediately ? Opening::AnimatedOverDarkness : Opening::Animated, titleCode,
       subtitleCode, messageCode, starsNumber);
}

void TutorialPopupPanelScript::OpenIntroPopupImmediately(const std::string& titleCode, const std::string& subtitleCode,
                                                         const std::string& messageCode, int starsNumber) {
  Open(Form::Intro, Opening::Immediately, titleCode, subtitleCode, messageCode, starsNumber);
}

void TutorialPopupPanelScript::OpenTutorialFirstPopup(const std::string& titleCode, const std::string& subtitleCode,
                                                      const std::string& messageCode, bool darkenBackgroundImmediately,
                                                      int starsNumber) {
  Open(Form::TwoPages, darkenBackgroundImmediately ? Opening::AnimatedOverDarkness : Opening::Animated, titleCode,
       subtitleCode, messageCode, starsNumber);
}

void TutorialPopupPanelScript::OpenTutorialFirstPopupImmediately(const std::string& titleCode,
                                                                 const std::string& subtitleCode,
                                                                 const std::string& messageCode, int starsNumber) {
  Open(Form::TwoPages, Opening::Immediately, titleCode, subtitleCode, messageCode, starsNumber);
}

void TutorialPopupPanelScript::Open(Form form, Opening opening, const std::string& titleCode,
                                    const std::string& subtitleCode, const std::string& messageCode, int starsNumber) {
  if (isOpen) return;
  // Fetched before isOpen is set, so an exception here would not leave the panel marked as open.
  TutorialPopupScript& popup = RequireParts(tutorialPopup);
  isOpen = true;
  // Two-page and immediate openings raise no event, yet their closing raises TutorialPopupClose,
  // so a listener can hear a close without an open before it.
  if (form == Form::Intro && opening != Opening::Immediately) TutorialPopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  // An intro popup leaves the count of the last two-page popup as it was.
  if (form == Form::TwoPages) numberOfConfirmations = 0;
  popup.Title = TextOrNone(titleCode);
  popup.Subtitle = TextOrNone(subtitleCode);
  popup.Message = TextOrNone(messageCode);
  popup.StarsNumber = starsNumber;
  popup.PlayStarSfx = false;
  Callback yes =
      form == Form::Intro ? Callback([this] { OnIntroConfirm(); }) : Callback([this] { OnTwoPagesConfirm(); });
  switch (opening) {
    case Opening::Immediately:
      ShowGenericConfirmPopupImmediately(&popup, tutorialCoroutine, yes, nullptr, true, true);
      break;
    case Opening::Animated:
      ShowGenericConfirmPopup(&popup, tutorialCoroutine, std::move(yes), nullptr, true, true);
      break;
    case Opening::AnimatedOverDarkness:
      // The darkness is put up before the animation starts, and this is the one opening that
      // passes false for the first flag below.
      DarkenBackgroundImmediately();
      ShowGenericConfirmPopup(&popup, tutorialCoroutine, std::move(yes), nullptr, false, true);
      break;
  }
}

void TutorialPopupPanelScript::CloseIntroPopup() {
  if (!isOpen) return;
  TutorialPopupScript& popup = RequireParts(tutorialPopup);
  // Cleared before TutorialPopupClose is raised, so a listener can open the next popup from that
  // event; with isOpen still set, Open would ignore the request.
  isOpen = false;
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, tutorialCoroutine, true, false);
  TutorialPopupClose.Raise();
}

void TutorialPopupPanelScript::OnIntroConfirm() {
  PlayClickSound();
  CloseIntroPopup();
}

void TutorialPopupPanelScript::OnTwoPagesConfirm() {
  PlayClickSound();
  // The first press makes the count 1 and goes on to the second page; the next makes it 2 and
  // closes the popup.
  if (++numberOfConfirmations > 1) {
    CloseIntroPopup();
    return;
  }
  // Level 1 gets the mission text. The page is changed in place, so isOpen stays set and no event
  // is raised.
  const bool guided = GameInfo::Level() == 1;
  const char* title = guided ? TextKeys::POPUP_TUTORIAL_MISSION_TITLE : TextKeys::POPUP_TUTORIAL_SHIELD_TITLE;
  const char* subtitle = guided ? TextKeys::POPUP_TUTORIAL_MISSION_MESSAGE : TextKeys::POPUP_TUTORIAL_SHIELD_MESSAGE;
  if (TutorialPopupScript* popup = tutorialPopup.Get())
    popup->ChangeText(TextOf(title, false), TextOf(subtitle, false), "");
}

}  // namespace Tarnvale::PuzzleMode
