/*
 * Drives the colour of the Figure on its own object, either directly or by tweens. A timed fade
 * goes from BeginTimedFade to the matching method of the controller, whose tween reports back
 * through ColorCallback; an immediate one goes from BeginFade straight to ChangeSkelAlpha. What
 * links one fade to the next is fadingTweenId, so a new kind of fade has to begin with one of the
 * two and store the id it gets.
 */
#include "ui/SkeletonFaderScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/tween/Tweens.h"
#include "shell/Utils.h"
#include "ui/SkeletonFadingControllerScript.h"

namespace Tarnvale {

using Engine::Color;
using Engine::Ease;
using Engine::Figure;
using Engine::TweenId;

void SkeletonFaderScript::Awake() { mySkel = GetComponent<Figure>(); }

void SkeletonFaderScript::Start() { CheckFadingController(); }

// The time is copied from the controller while it is still 0 and kept once it is not, so a later
// change of the controller's fadingTime does not reach FadingTime().
void SkeletonFaderScript::CheckFadingController() {
  if (!fadingController) {
    fadingController = SkeletonFadingControllerScript::Instance();
    if (fadingController) fadingTime = fadingController->FadingTime();
  } else if (fadingTime == 0) {
    fadingTime = fadingController->FadingTime();
  }
  // Awake may not have run yet, or the figure may have been added after it.
  if (!mySkel) mySkel = GetComponent<Figure>();
}

// A figure on its way out counts as missing.
Figure* SkeletonFaderScript::LiveFigure() const {
  Figure* figure = mySkel.Get();
  return figure && !figure->IsDestroyed() ? figure : nullptr;
}

void SkeletonFaderScript::ChangeSkelAlpha(float alpha) {
  if (Figure* figure = LiveFigure()) figure->color = figure->color.WithAlpha(alpha);
}

void SkeletonFaderScript::ChangeColor(Color color) {
  if (Figure* figure = LiveFigure()) figure->color = color;
}

void SkeletonFaderScript::BeginFade() {
  CheckFadingController();
  // The id stays in place after its fade has ended, so being set is not enough: the tween must
  // also still be running.
  if (fadingTweenId && Utils::isTweening(fadingTweenId)) Engine::Tweens::Cancel(fadingTweenId);
}

// A misconfigured fader fails before it cancels anything, so the fade in progress goes on.
Figure& SkeletonFaderScript::BeginTimedFade() {
  // BeginFade makes this check too, but the two tests below need its result while the old tween is
  // still untouched.
  CheckFadingController();
  Figure* figure = LiveFigure();
  if (!figure) throw std::runtime_error("Skeleton fader <" + Name() + "> has no figure.");
  if (!fadingController)
    throw std::runtime_error("Skeleton fader <" + Name() + "> found no skeleton fading controller in the scene.");
  BeginFade();
  return *figure;
}

std::function<void(Color)> SkeletonFaderScript::ColorCallback() {
  // The tween is bound to the figure's object and not to this component, so it can outlive the
  // fader. The Ref lets the steps that come after that do nothing.
  Engine::Ref<SkeletonFaderScript> self(this);
  return [self](Color color) {
    if (SkeletonFaderScript* fader = self.Get(); fader && !fader->IsDestroyed()) fader->ChangeColor(color);
  };
}

void SkeletonFaderScript::FadeInImmediately() {
  // Without the cancel, a fade still running would overwrite the new alpha at its next step.
  BeginFade();
  ChangeSkelAlpha(1);
}

void SkeletonFaderScript::FadeOutImmediately() {
  BeginFade();
  ChangeSkelAlpha(0);
}

void SkeletonFaderScript::FadeImmediatelyToValue(float val) {
  BeginFade();
  ChangeSkelAlpha(val);
}

void SkeletonFaderScript::FadeInWithCustomTime(float time) {
  Figure& figure = BeginTimedFade();
  fadingTweenId = fadingController->FadeInWithCustomTime(&figure, ColorCallback(), time);
}

void SkeletonFaderScript::FadeInWithCustomTime(float time, float alpha, Ease ease) {
  Figure& figure = BeginTimedFade();
  fadingTweenId = fadingController->FadeInWithCustomTime(&figure, ColorCallback(), time, alpha, ease);
}

TweenId SkeletonFaderScript::FadeIn() {
  Figure& figure = BeginTimedFade();
  // Storing the id lets the next fade stop this one; the caller gets the same id to follow it.
  return fadingTweenId = fadingController->FadeIn(&figure, ColorCallback());
}

void SkeletonFaderScript::FadeOutWithCustomTime(float time) {
  Figure& figure = BeginTimedFade();
  fadingTweenId = fadingController->FadeOutWithCustomTime(&figure, ColorCallback(), time);
}

void SkeletonFaderScript::FadeOutWithCustomTime(float time, Ease ease) {
  Figure& figure = BeginTimedFade();
  fadingTweenId = fadingController->FadeOutWithCustomTime(&figure, ColorCallback(), time, ease);
}

TweenId SkeletonFaderScript::FadeOut() {
  Figure& figure = BeginTimedFade();
  return fadingTweenId = fadingController->FadeOut(&figure, ColorCallback());
}

TweenId SkeletonFaderScript::FadeInToValue(float val) {
  Figure& figure = BeginTimedFade();
  return fadingTweenId = fadingController->FadeInToValue(&figure, ColorCallback(), val);
}

TweenId SkeletonFaderScript::FadeOutToValue(float val) {
  Figure& figure = BeginTimedFade();
  return fadingTweenId = fadingController->FadeOutToValue(&figure, ColorCallback(), val);
}

}  // namespace Tarnvale
