/*
 * Wraps the four show and close methods of ConfirmationPopupScript to add texts and a figure. A
 * show writes the texts, runs the base show and then starts the figure; a close disables
 * interaction, runs the base close and then stops the figure. The immediate variants pass true on
 * to the figure, and animCoroutine carries its pending reset from a close to the next show.
 */
#include "ui/VolumePopupScript.h"

#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "ui/PopupFigure.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale {

// Runs only at a show, so Title and Message must be set before it, as the panels do. Title keeps
// its own case: "Volume" is displayed as "VOLUME".
void VolumePopupScript::WriteTexts() {
  SetTitle(Engine::ToUpper(Title));
  SetMessage(Message);
}

void VolumePopupScript::StartFigure(bool immediately) {
  SkeletonFaderScript* fader = animationSkelFader.Get();
  Engine::Figure* figure = animationSkel.Get();
  if (fader && figure) PopupFigure::Start(*this, animCoroutine, *figure, *fader, loopAnimationName, immediately);
}

void VolumePopupScript::StopFigure(bool immediately) {
  SkeletonFaderScript* fader = animationSkelFader.Get();
  Engine::Figure* figure = animationSkel.Get();
  if (fader && figure) PopupFigure::Stop(*this, animCoroutine, *figure, *fader, immediately);
}

void VolumePopupScript::ShowPopup(Callback yesCallback, Callback noCallback) {
  WriteTexts();
  ConfirmationPopupScript::ShowPopup(std::move(yesCallback), std::move(noCallback));
  StartFigure(false);
}

void VolumePopupScript::ShowPopupImmediately(Callback yesCallback, Callback noCallback) {
  WriteTexts();
  ConfirmationPopupScript::ShowPopupImmediately(std::move(yesCallback), std::move(noCallback));
  StartFigure(true);
}

void VolumePopupScript::ClosePopup(bool deactivatePopup) {
  DisableInteraction();
  ConfirmationPopupScript::ClosePopup(deactivatePopup);
  StopFigure(false);
}

void VolumePopupScript::ClosePopupImmediately(bool deactivatePopup) {
  DisableInteraction();
  ConfirmationPopupScript::ClosePopupImmediately(deactivatePopup);
  StopFigure(true);
}

}  // namespace Tarnvale
