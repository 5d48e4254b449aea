/*
 * Runs the showing and closing that the end-of-level popups have in common, around the base
 * confirmation popup. Showing sets the texts and button pictures, connects and names the buttons,
 * shows the base popup, then starts the button figures and the stars; closing disables the
 * buttons, restores their names and stops what was started. The public text and star fields must
 * be set before a show. Buttons() is asked anew at each step and must keep its order, because the
 * saved scene names are matched by index.
 */
#include "modes/puzzle/EndLevelPopupScript.h"

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "modes/puzzle/PopupStarsScript.h"
#include "ui/PopupConfirmButtonScript.h"
#include "ui/PopupFigure.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::PuzzleMode {

const char* EndLevelPopupScript::ButtonAttachment(ButtonType type) {
  switch (type) {
    case ButtonType::Confirm:
      return CONFIRM;
    case ButtonType::Repeat:
      return REPEAT;
    case ButtonType::Next:
      return NEXT;
  }
  // Reached only by a value outside the enum, which gets the next picture.
  return NEXT;
}

std::string EndLevelPopupScript::GlareAttachment(ButtonType type) {
  // A repeat button, for example, gets "ripeti-bagliore".
  return std::string(ButtonAttachment(type)) + GLARE_SUFFIX;
}

const char* EndLevelPopupScript::ButtonName(ButtonType type) {
  return type == ButtonType::Repeat ? REPEAT_BUTTON_NAME : NEXT_BUTTON_NAME;
}

void EndLevelPopupScript::NameButtons(bool open) {
  const std::vector<Button> buttons = Buttons();
  // The scene names are saved once, before the first renaming; saving them again on a later show
  // could record "PopupNext" as a scene name. A missing button stores an empty string, which keeps
  // the later indices in step.
  if (sceneNames_.empty())
    for (const Button& b : buttons) sceneNames_.push_back(b.button ? b.button->gameObject().Name() : std::string());
  for (std::size_t i = 0; i < buttons.size() && i < sceneNames_.size(); ++i)
    if (PopupConfirmButtonScript* button = buttons[i].button)
      button->gameObject().SetName(open ? ButtonName(buttons[i].type) : sceneNames_[i]);
}

void EndLevelPopupScript::SetButtonsEnabled(bool enabled) {
  for (const Button& b : Buttons())
    if (b.button) b.button->IsEnabled = enabled;
}

void EndLevelPopupScript::ShowTexts() {
  SetTitle(Engine::ToUpper(Title));
  if (subtitleText) subtitleText->text = Subtitle;
  SetMessage(Message);
  if (Goal.empty()) {
    if (goalsText) goalsText->text.clear();
    // The image is hidden through its alpha alone, and the white set in the other branch makes it
    // visible again on a later show with a heading.
    if (goalImage) goalImage->color = goalImage->color.WithAlpha(0);
  } else {
    if (goalsText) goalsText->text = Engine::ToUpper(Goal);
    if (goalImage) goalImage->color = Engine::Color::White();
  }
}

void EndLevelPopupScript::Show(Callback yesCallback, Callback noCallback, bool immediately) {
  ShowTexts();
  for (const Button& b : Buttons()) {
    if (!b.skel) continue;
    b.skel->SetAttachment(BUTTON_SLOT, ButtonAttachment(b.type));
    b.skel->SetAttachment(GLARE_SLOT, GlareAttachment(b.type));
  }
  ConnectButtons();
  NameButtons(true);
  if (immediately)
    ConfirmationPopupScript::ShowPopupImmediately(std::move(yesCallback), std::move(noCallback));
  else
    ConfirmationPopupScript::ShowPopup(std::move(yesCallback), std::move(noCallback));
  // The Button entries are temporary copies, but cleanup points to a handle owned by the popup.
  // That is how Stop, called from Close, gets the same handle that Start was given.
  for (const Button& b : Buttons())
    if (b.skel && b.fader) PopupFigure::Start(*this, *b.cleanup, *b.skel, *b.fader, LOOP_ANIMATION, immediately);
  // A press and a close both leave the buttons disabled, so each show has to enable them again.
  SetButtonsEnabled(true);
  if (StarsNumber > 0 && stars) {
    if (immediately)
      stars->ShowStarsImmediately(StarsNumber, PlayStarSfx);
    else
      stars->ShowStars(StarsNumber, PlayStarSfx);
  }
}

void EndLevelPopupScript::ShowPopup(Callback yesCallback, Callback noCallback) {
  Show(std::move(yesCallback), std::move(noCallback), false);
}

void EndLevelPopupScript::ShowPopupImmediately(Callback yesCallback, Callback noCallback) {
  Show(std::move(yesCallback), std::move(noCallback), true);
}

// Every button goes off, not only the one that answers: a button left on while the
// popup fades out would still answer for a popup that has already gone.
void EndLevelPopupScript::Close(bool deactivatePopup, bool immediately) {
  DisableInteraction();
  SetButtonsEnabled(false);
  NameButtons(false);
  if (immediately)
    ConfirmationPopupScript::ClosePopupImmediately(deactivatePopup);
  else
    ConfirmationPopupScript::ClosePopup(deactivatePopup);
  for (const Button& b : Buttons())
    if (b.skel && b.fader) PopupFigure::Stop(*this, *b.cleanup, *b.skel, *b.fader, immediately);
  // StarsNumber is read again here, so it has to keep the value it was shown with until the popup
  // closes; at zero the stars would not be told to hide.
  if (StarsNumber > 0 && stars) {
    if (immediately)
      stars->HideStarsImmediately();
    else
      stars->HideStars();
  }
}

void EndLevelPopupScript::ClosePopup(bool deactivatePopup) { Close(deactivatePopup, false); }

void EndLevelPopupScript::ClosePopupImmediately(bool deactivatePopup) { Close(deactivatePopup, true); }

}  // namespace Tarnvale::PuzzleMode
