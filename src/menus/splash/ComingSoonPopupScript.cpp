/*
 * Adds a subtitle and an optional looping figure to the confirmation box. Each public override
 * wraps the base call of the same name: openings write the texts first and start the figure last,
 * closings cut off interaction first and stop the figure last. The immediate forms also pass their
 * haste on to PopupFigure.
 */
#include "menus/splash/ComingSoonPopupScript.h"

#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "ui/PopupFigure.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::Splash {

void ComingSoonPopupScript::WriteTexts() {
  SetTitle(Engine::ToUpper(Title));
  if (Engine::Text* subtitle = subtitleText.Get()) subtitle->text = Subtitle;
  SetMessage(Message);
}

void ComingSoonPopupScript::StartFigure(bool immediately) {
  SkeletonFaderScript* fader = animationSkelFader.Get();
  Engine::Figure* figure = animationSkel.Get();
  // Both parts are dereferenced for the call, so with either one missing the box shows without
  // animation.
  if (fader && figure) PopupFigure::Start(*this, animCoroutine, *figure, *fader, LOOP_ANIMATION, immediately);
}

void ComingSoonPopupScript::StopFigure(bool immediately) {
  SkeletonFaderScript* fader = animationSkelFader.Get();
  Engine::Figure* figure = animationSkel.Get();
  if (fader && figure) PopupFigure::Stop(*this, animCoroutine, *figure, *fader, immediately);
}

void ComingSoonPopupScript::ShowPopup(Callback yesCallback, Callback noCallback) {
  // Written before the base shows the box, so that it does not appear with the last opening's
  // texts.
  WriteTexts();
  ConfirmationPopupScript::ShowPopup(std::move(yesCallback), std::move(noCallback));
  StartFigure(false);
}

void ComingSoonPopupScript::ShowPopupImmediately(Callback yesCallback, Callback noCallback) {
  WriteTexts();
  ConfirmationPopupScript::ShowPopupImmediately(std::move(yesCallback), std::move(noCallback));
  StartFigure(true);
}

void ComingSoonPopupScript::ClosePopup(bool deactivatePopup) {
  DisableInteraction();
  ConfirmationPopupScript::ClosePopup(deactivatePopup);
  StopFigure(false);
}

void ComingSoonPopupScript::ClosePopupImmediately(bool deactivatePopup) {
  DisableInteraction();
  ConfirmationPopupScript::ClosePopupImmediately(deactivatePopup);
  StopFigure(true);
}

}  // namespace Tarnvale::Splash
