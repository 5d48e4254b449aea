/*
 * Wraps the base box's show and close with the subtitle, the looping figure and the confirm
 * button. BeginShow runs before the base show and EndShow after it; both closes share Close, and a
 * click on the button reaches the base as "yes".
 */
#include "ui/IntroPopupScript.h"

#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "ui/PopupConfirmButtonScript.h"
#include "ui/PopupFigure.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale {

void IntroPopupScript::SetButtonEnabled(bool enabled) {
  if (PopupConfirmButtonScript* button = confirmButton.Get()) button->IsEnabled = enabled;
}

void IntroPopupScript::BeginShow() {
  SetTitle(Engine::ToUpper(Title));
  if (subtitleText) subtitleText->text = Subtitle;
  SetMessage(Message);
  // Subscribes once for the box's life; a second handler would run OnClicked twice per click. With
  // no button yet, the flag stays false and the next show tries again.
  if (!confirmationEventAdded && confirmButton) {
    confirmation.Add(confirmButton->Clicked, [this] { OnClicked(); });
    confirmationEventAdded = true;
  }
}

void IntroPopupScript::EndShow(bool immediately) {
  SkeletonFaderScript* fader = animationSkelFader.Get();
  Engine::Figure* figure = animationSkel.Get();
  // Comes after the base show, which has made the object active by now.
  if (fader && figure) PopupFigure::Start(*this, animCoroutine, *figure, *fader, LOOP_ANIMATION, immediately);
  SetButtonEnabled(true);
}

void IntroPopupScript::ShowPopup(Callback yesCallback, Callback noCallback) {
  BeginShow();
  ConfirmationPopupScript::ShowPopup(std::move(yesCallback), std::move(noCallback));
  EndShow(false);
}

void IntroPopupScript::ShowPopupImmediately(Callback yesCallback, Callback noCallback) {
  BeginShow();
  ConfirmationPopupScript::ShowPopupImmediately(std::move(yesCallback), std::move(noCallback));
  EndShow(true);
}

void IntroPopupScript::Close(bool deactivatePopup, bool figureImmediately) {
  DisableInteraction();
  SetButtonEnabled(false);
  // The qualified call is needed: an unqualified one would reach this class's override and call
  // Close again without end.
  ConfirmationPopupScript::ClosePopup(deactivatePopup);
  SkeletonFaderScript* fader = animationSkelFader.Get();
  Engine::Figure* figure = animationSkel.Get();
  if (fader && figure) PopupFigure::Stop(*this, animCoroutine, *figure, *fader, figureImmediately);
}

void IntroPopupScript::ClosePopup(bool deactivatePopup) { Close(deactivatePopup, false); }

void IntroPopupScript::ClosePopupImmediately(bool deactivatePopup) { Close(deactivatePopup, true); }

void IntroPopupScript::OnClicked() {
  // The button has its own switch beside the canvas group's, so both go off before the answer
  // runs.
  SetButtonEnabled(false);
  OnYesPress();
}

}  // namespace Tarnvale
