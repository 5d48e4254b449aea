/*
 * Turns every fade into a single call of FadeTo, which builds an alpha tween for one canvas group;
 * the public forms differ only in target alpha, time and ease. No record of running tweens is kept
 * here, so a caller that starts a second fade on a group must cancel the first by its id.
 */
#include "ui/FadingControllerScript.h"

#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnvale {

using Engine::CanvasGroup;
using Engine::Ease;
using Engine::TweenId;

TweenId FadingControllerScript::FadeTo(CanvasGroup* group, float alpha, float time, Ease ease) {
  if (!group) throw std::invalid_argument("A fade needs a canvas group.");
  // The group may be removed from a living object; the fade then touches nothing.
  Engine::Ref<CanvasGroup> target(group);
  // Both callbacks look the group up again at each call instead of holding a raw pointer; with the
  // group gone the getter answers 0.
  auto getter = [target] {
    const CanvasGroup* g = target.Get();
    return g ? g->alpha : 0.0f;
  };
  auto setter = [target](float value) {
    if (CanvasGroup* g = target.Get(); g && !g->IsDestroyed()) g->alpha = value;
  };
  // The time is not shortened for a smaller change: from alpha 0.4 to 1 takes the same 0.2 s as
  // from 0 to 1.
  return Engine::Tweens::To(&group->gameObject(), std::function<float()>(getter), setter, alpha, time)
      .SetEase(ease)
      .Id();
}

TweenId FadingControllerScript::FadeIn(CanvasGroup* group, bool /*unscaledTime*/) {
  return FadeTo(group, 1, fadingTime, DEFAULT_EASE);
}

TweenId FadingControllerScript::FadeInWithCustomTime(CanvasGroup* group, float time) {
  return FadeTo(group, 1, time, DEFAULT_EASE);
}

TweenId FadingControllerScript::FadeInWithCustomTime(CanvasGroup* group, float time, float alpha, Ease ease) {
  return FadeTo(group, alpha, time, ease);
}

TweenId FadingControllerScript::FadeOut(CanvasGroup* group, bool /*unscaledTime*/) {
  return FadeTo(group, 0, fadingTime, DEFAULT_EASE);
}

TweenId FadingControllerScript::FadeOutWithCustomTime(CanvasGroup* group, float time, bool /*unscaledTime*/) {
  return FadeTo(group, 0, time, DEFAULT_EASE);
}

TweenId FadingControllerScript::FadeOutWithCustomTime(CanvasGroup* group, float time, Ease ease) {
  return FadeTo(group, 0, time, ease);
}

// Same tween as FadeOutToValue; whether the group grows clearer or fainter depends on its alpha at
// the start.
TweenId FadingControllerScript::FadeInToValue(CanvasGroup* group, float val, bool /*unscaledTime*/) {
  return FadeTo(group, val, fadingTime, DEFAULT_EASE);
}

TweenId FadingControllerScript::FadeOutToValue(CanvasGroup* group, float val, bool /*unscaledTime*/) {
  return FadeTo(group, val, fadingTime, DEFAULT_EASE);
}

}  // namespace Tarnvale
