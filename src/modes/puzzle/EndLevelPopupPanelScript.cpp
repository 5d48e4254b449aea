/*
 * Opens and closes the two end-of-level popups and turns their answers into notices. Opening
 * records the contents, raises EndLevelPopupOpen, fills in the texts and button kinds, and passes
 * the answer handlers along with the popup. An answer runs its handler, which plays the click,
 * closes the popup and raises the matching notice. Both popups share isOpen, which says that one
 * is open but not which.
 */
#include "modes/puzzle/EndLevelPopupPanelScript.h"

#include "modes/puzzle/DoubleButtonEndLevelPopupScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/SingleButtonEndLevelPopupScript.h"
#include "shell/TextKeys.h"

namespace Tarnvale::PuzzleMode {
namespace {

using ButtonType = EndLevelPopupScript::ButtonType;

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that contains `what` is not
  // replaced again. `what` must not be empty, since an empty string matches everywhere.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// The texts every end-of-level popup shows.
void FillTexts(EndLevelPopupScript& popup, const std::string& titleCode, const std::string& subtitleCode,
               int starsNumber, const std::vector<std::string>& goalCodes) {
  popup.Title = EndLevelPopupPanelScript::TextOf(titleCode, false);
  popup.Subtitle = subtitleCode.empty() ? std::string() : EndLevelPopupPanelScript::TextOf(subtitleCode, false);
  popup.StarsNumber = starsNumber;
  popup.PlayStarSfx = true;
  // The popup object is reused, so both fields are cleared here; otherwise the goals of an earlier
  // opening would show again.
  if (goalCodes.empty()) {
    popup.Goal.clear();
    popup.Message.clear();
  } else {
    popup.Goal = EndLevelPopupPanelScript::TextOf(TextKeys::POPUP_GOALS, false);
    popup.Message = EndLevelPopupPanelScript::GoalLines(goalCodes);
  }
}

}  // namespace

std::string EndLevelPopupPanelScript::GoalLines(const std::vector<std::string>& goalCodes) {
  std::string lines;
  for (std::size_t i = 0; i < goalCodes.size(); ++i) {
    lines += TextOf(goalCodes[i], false);
    if (i + 1 < goalCodes.size()) lines += '\n';
    // The replacement covers all the text gathered so far, so at the second line it fills the
    // first two. By the third line only that line still holds a placeholder. With an intermediate
    // count of 8 and a minimum of 5, the three lines read 8, 8 and 5.
    if (i == 1) ReplaceAll(lines, ACTION_NUMBER, std::to_string(GameInfo::IntermediateNumberOfStep()));
    if (i == 2) ReplaceAll(lines, ACTION_NUMBER, std::to_string(GameInfo::MinimumNumberOfStep()));
  }
  return lines;
}

void EndLevelPopupPanelScript::OpenSingleButtonLevelPopup(const std::string& titleCode, const std::string& subtitleCode,
                                                          int starsNumber, const std::vector<std::string>& goalCodes) {
  if (isOpen) return;
  SingleButtonEndLevelPopupScript& popup = RequireParts(singleEndLevelPopup);
  isOpen = true;
  lastOpened = {false, titleCode, subtitleCode, starsNumber, goalCodes};
  EndLevelPopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  FillTexts(popup, titleCode, subtitleCode, starsNumber, goalCodes);
  // The title key alone decides the outcome: the win title gives a next button and NextLevel, any
  // other title a repeat button and ReplayLevel. The picture and the handler use the same flag, so
  // they cannot disagree.
  const bool next = titleCode == TextKeys::POPUP_LEVEL_WIN_TITLE;
  popup.CurrentButton = next ? ButtonType::Next : ButtonType::Repeat;
  ShowGenericConfirmPopup(
      &popup, singleCoroutine, [this, next] { OnSingleButton(next); }, nullptr, true, true);
}

void EndLevelPopupPanelScript::OpenDoubleButtonLevelPopup(const std::string& titleCode, const std::string& subtitleCode,
                                                          int starsNumber, const std::vector<std::string>& goalCodes) {
  if (isOpen) return;
  DoubleButtonEndLevelPopupScript& popup = RequireParts(doubleEndLevelPopup);
  isOpen = true;
  lastOpened = {true, titleCode, subtitleCode, starsNumber, goalCodes};
  EndLevelPopupOpen.Raise();
  popup.SetBlocksRaycasts(true);
  FillTexts(popup, titleCode, subtitleCode, starsNumber, goalCodes);
  popup.LeftButton = ButtonType::Repeat;
  // A level number past the last one gets the confirm picture too. Only the picture changes, as
  // the handler below is the same for both kinds.
  popup.RightButton = GameInfo::Level() >= GameInfo::LAST_LEVEL ? ButtonType::Confirm : ButtonType::Next;
  ShowGenericConfirmPopup(
      &popup, doubleCoroutine, [this] { OnDoubleRight(); }, [this] { OnDoubleLeft(); }, true, false);
}

void EndLevelPopupPanelScript::CloseSingleButtonLevelPopup() {
  // A second close does nothing, so EndLevelPopupClose is raised once for each opening. Call this
  // only while the single-button popup is the open one, because isOpen is also true for the other.
  if (!isOpen) return;
  SingleButtonEndLevelPopupScript& popup = RequireParts(singleEndLevelPopup);
  isOpen = false;
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, singleCoroutine, true, false);
  EndLevelPopupClose.Raise();
}

// The background stays dark: whoever answered lightens it, at the pace the next step
// needs.
void EndLevelPopupPanelScript::CloseDoubleButtonLevelPopup() {
  if (!isOpen) return;
  DoubleButtonEndLevelPopupScript& popup = RequireParts(doubleEndLevelPopup);
  isOpen = false;
  popup.SetBlocksRaycasts(false);
  CloseGenericConfirmPopup(&popup, doubleCoroutine, false, false);
  EndLevelPopupClose.Raise();
}

void EndLevelPopupPanelScript::OnSingleButton(bool next) {
  PlayClickSound();
  // Closing comes before the notice, so isOpen is already false when the listeners run. A listener
  // that opens a popup at once would otherwise have its request ignored.
  CloseSingleButtonLevelPopup();
  if (next)
    NextLevel.Raise();
  else
    ReplayLevel.Raise();
}

void EndLevelPopupPanelScript::OnDoubleRight() {
  PlayClickSound();
  CloseDoubleButtonLevelPopup();
  EnlightBackground();
  NextLevel.Raise();
}

// The repeat may darken the scene again at once for its own popup: this background
// clears at once too, so the two never show together.
void EndLevelPopupPanelScript::OnDoubleLeft() {
  PlayClickSound();
  CloseDoubleButtonLevelPopup();
  ReplayAndResetLevel.Raise();
  EnlightBackgroundImmediately();
}

}  // namespace Tarnvale::PuzzleMode
