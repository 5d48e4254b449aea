/*
 * Shows, closes and re-texts a tutorial popup on top of the base confirmation popup. The animated
 * and the immediate entry points meet in Show and Close, where one flag picks the variant for the
 * base popup, the figure and the stars. Title, Subtitle and Message feed SetTexts both when the
 * popup opens and half way through ChangeText. A text change is a coroutine whose last act lets
 * the popup answer again, so Show and Close stop it before anything else.
 */
#include "modes/puzzle/TutorialPopupScript.h"

#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "modes/puzzle/PopupStarsScript.h"
#include "ui/FaderScript.h"
#include "ui/PopupConfirmButtonScript.h"
#include "ui/PopupFigure.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::PuzzleMode {
namespace {

template <class F>
void EachTextFader(const TutorialPopupScript& popup, F&& apply) {
  // A fader that is not set is skipped and the others still run.
  for (FaderScript* fader : {popup.titleFader.Get(), popup.subtitleFader.Get(), popup.messageFader.Get()})
    if (fader) apply(*fader);
}

}  // namespace

void TutorialPopupScript::SetButtonEnabled(bool enabled) {
  if (PopupConfirmButtonScript* button = confirmButton.Get()) button->IsEnabled = enabled;
}

bool TutorialPopupScript::IsChangingText() const { return Engine::Routines::IsRunning(textChangeCoroutine); }

// A change stopped half way would leave the texts faded out: they come back at once.
void TutorialPopupScript::StopTextChange() {
  if (!IsChangingText()) return;
  StopCoroutine(textChangeCoroutine);
  EachTextFader(*this, [](FaderScript& fader) { fader.FadeInImmediately(); });
}

void TutorialPopupScript::SetTexts() {
  SetTitle(Engine::ToUpper(Title));
  if (subtitleText) subtitleText->text = Subtitle;
  SetMessage(Message);
}

void TutorialPopupScript::Show(Callback yesCallback, Callback noCallback, bool immediately) {
  StopTextChange();
  SetTexts();
  // The popup may be shown many times but subscribes once; a second handler would call OnYesPress
  // twice for one click. Without a button the flag stays false, so the next Show tries again.
  if (!confirmationEventAdded && confirmButton) {
    confirmation.Add(confirmButton->Clicked, [this] {
      // Switched off before OnYesPress, so that a Show reached from there can still leave the
      // button on.
      SetButtonEnabled(false);
      OnYesPress();
    });
    confirmationEventAdded = true;
  }
  if (immediately)
    ConfirmationPopupScript::ShowPopupImmediately(std::move(yesCallback), std::move(noCallback));
  else
    ConfirmationPopupScript::ShowPopup(std::move(yesCallback), std::move(noCallback));
  if (animationSkel && animationSkelFader)
    PopupFigure::Start(*this, cleanupCoroutine, *animationSkel, *animationSkelFader, LOOP_ANIMATION, immediately);
  // Close tests StarsNumber again, so it has to stay above zero until then for the stars to be
  // hidden.
  if (StarsNumber > 0 && stars) {
    if (immediately)
      stars->ShowStarsImmediately(StarsNumber, false);
    else
      stars->ShowStars(StarsNumber, false);
  }
  SetButtonEnabled(true);
}

void TutorialPopupScript::ShowPopup(Callback yesCallback, Callback noCallback) {
  Show(std::move(yesCallback), std::move(noCallback), false);
}

void TutorialPopupScript::ShowPopupImmediately(Callback yesCallback, Callback noCallback) {
  Show(std::move(yesCallback), std::move(noCallback), true);
}

// A page still turning would end by letting the closed popup answer again.
void TutorialPopupScript::Close(bool deactivatePopup, bool immediately) {
  StopTextChange();
  DisableInteraction();
  SetButtonEnabled(false);
  if (immediately)
    ConfirmationPopupScript::ClosePopupImmediately(deactivatePopup);
  else
    ConfirmationPopupScript::ClosePopup(deactivatePopup);
  if (animationSkel && animationSkelFader)
    PopupFigure::Stop(*this, cleanupCoroutine, *animationSkel, *animationSkelFader, immediately);
  if (StarsNumber > 0 && stars) {
    if (immediately)
      stars->HideStarsImmediately();
    else
      stars->HideStars();
  }
}

void TutorialPopupScript::ClosePopup(bool deactivatePopup) { Close(deactivatePopup, false); }

void TutorialPopupScript::ClosePopupImmediately(bool deactivatePopup) { Close(deactivatePopup, true); }

void TutorialPopupScript::ChangeText(const std::string& newTitle, const std::string& newSubtitle,
                                     const std::string& newMessage) {
  // A change already under way is dropped without bringing the texts back, as they fade out again
  // just below.
  StopCoroutine(textChangeCoroutine);
  Title = newTitle;
  Subtitle = newSubtitle;
  Message = newMessage;
  EachTextFader(*this, [](FaderScript& fader) { fader.FadeOutWithCustomTime(TEXT_FADE_TIME); });
  textChangeCoroutine = StartCoroutine(ChangeTextCoroutine());
}

Engine::Routine TutorialPopupScript::ChangeTextCoroutine() {
  co_await Engine::WaitForSeconds(TEXT_FADE_TIME);
  SetTexts();
  EachTextFader(*this, [](FaderScript& fader) { fader.FadeInWithCustomTime(TEXT_FADE_TIME); });
  co_await Engine::WaitForSeconds(TEXT_FADE_TIME);
  // Reached about 0.2 s after ChangeText: 0.1 out, then 0.1 in.
  SetButtonEnabled(true);
  ReEnableYes();
}

}  // namespace Tarnvale::PuzzleMode
