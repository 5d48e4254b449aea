/*
 * Puts one path under every fade: BeginFade finds the controller and the group, cancels the
 * running tween and returns the group. Immediate fades then write the alpha themselves, while
 * timed ones hand the group to the controller and keep the returned tween id for the next fade to
 * cancel.
 */
#include "ui/FaderScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/Utils.h"
#include "ui/FadingControllerScript.h"

namespace Tarnvale {

using Engine::CanvasGroup;
using Engine::Ease;
using Engine::TweenId;

void FaderScript::Awake() { myCanvasGroup = GetComponent<CanvasGroup>(); }

void FaderScript::Start() { CheckFadingController(); }

// Safe to repeat, since it looks up only what is still unset. The time is copied when the
// controller is found and read again only while it is 0; timed fades take their length from the
// controller itself.
void FaderScript::CheckFadingController() {
  if (!fadingController) {
    fadingController = FadingControllerScript::Instance();
    if (fadingController) fadingTime = fadingController->FadingTime();
  } else if (fadingTime == 0) {
    fadingTime = fadingController->FadingTime();
  }
  if (!myCanvasGroup) myCanvasGroup = GetComponent<CanvasGroup>();
}

// A misconfigured fader fails before it cancels anything, so the fade in progress goes on.
CanvasGroup& FaderScript::BeginFade(bool timed) {
  CheckFadingController();
  CanvasGroup* group = myCanvasGroup.Get();
  if (!group) throw std::runtime_error("Fader <" + Name() + "> has no canvas group.");
  // Only timed fades need the controller; an immediate one works in a scene that has none.
  if (timed && !fadingController)
    throw std::runtime_error("Fader <" + Name() + "> found no fading controller in the scene.");
  if (fadingTweenId && Utils::isTweening(fadingTweenId)) Engine::Tweens::Cancel(fadingTweenId);
  return *group;
}

// Starts no tween, so `fadingTweenId` keeps the id of the last timed fade, which is why BeginFade
// asks whether it still runs.
void FaderScript::SetAlpha(float alpha) { BeginFade(false).alpha = alpha; }

void FaderScript::FadeInImmediately() { SetAlpha(1); }

void FaderScript::FadeOutImmediately() { SetAlpha(0); }

void FaderScript::FadeImmediatelyToValue(float val) { SetAlpha(val); }

void FaderScript::FadeInWithCustomTime(float time) {
  CanvasGroup& group = BeginFade(true);
  fadingTweenId = fadingController->FadeInWithCustomTime(&group, time);
}

void FaderScript::FadeInWithCustomTime(float time, float alpha, Ease ease) {
  CanvasGroup& group = BeginFade(true);
  fadingTweenId = fadingController->FadeInWithCustomTime(&group, time, alpha, ease);
}

TweenId FaderScript::FadeIn() {
  CanvasGroup& group = BeginFade(true);
  return fadingTweenId = fadingController->FadeIn(&group);
}

void FaderScript::FadeOutWithCustomTime(float time) {
  CanvasGroup& group = BeginFade(true);
  fadingTweenId = fadingController->FadeOutWithCustomTime(&group, time);
}

void FaderScript::FadeOutWithCustomTime(float time, Ease ease) {
  CanvasGroup& group = BeginFade(true);
  fadingTweenId = fadingController->FadeOutWithCustomTime(&group, time, ease);
}

TweenId FaderScript::FadeOut() {
  CanvasGroup& group = BeginFade(true);
  return fadingTweenId = fadingController->FadeOut(&group);
}

// Here and in FadeOutToValue the name sets no direction: from alpha 0.8, a value of 0.5 darkens
// nothing but lowers the alpha.
TweenId FaderScript::FadeInToValue(float val) {
  CanvasGroup& group = BeginFade(true);
  return fadingTweenId = fadingController->FadeInToValue(&group, val);
}

TweenId FaderScript::FadeOutToValue(float val) {
  CanvasGroup& group = BeginFade(true);
  return fadingTweenId = fadingController->FadeOutToValue(&group, val);
}

}  // namespace Tarnvale
