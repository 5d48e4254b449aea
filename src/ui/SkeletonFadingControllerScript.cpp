/*
 * Builds the tweens that fade a figure, all of them in FadeTo. The public methods only choose its
 * arguments: alpha 1 for in, 0 for out or the caller's value, and fadingTime or a given number of
 * seconds. Running fades are not recorded here, so a caller that starts a second fade on one
 * figure must cancel the first, as SkeletonFaderScript does, or both write its colour.
 */
#include "ui/SkeletonFadingControllerScript.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/tween/Tweens.h"

namespace Tarnvale {

using Engine::Color;
using Engine::Ease;
using Engine::Figure;
using Engine::TweenId;

TweenId SkeletonFadingControllerScript::FadeTo(Figure* figure, ColorCallback onColor, float alpha, float time,
                                               Ease ease) {
  if (!figure) throw std::invalid_argument("A figure fade needs a figure.");
  Engine::Ref<Figure> target(figure);
  // Starting from the present colour avoids a jump when a fade was cut short: from alpha 0.4, a
  // standard fade out runs from 0.4 to 0 and still takes the whole 0.2 s. Red, green and blue are
  // fixed here as well, so a tint set during the fade is overwritten by the next step.
  const Color from = figure->color;
  if (!onColor)
    onColor = [target](Color c) {
      if (Figure* f = target.Get(); f && !f->IsDestroyed()) f->color = c;
    };
  return Engine::Tweens::Value(&figure->gameObject(), from, from.WithAlpha(alpha), time, std::move(onColor))
      .SetEase(ease)
      .Id();
}

TweenId SkeletonFadingControllerScript::FadeIn(Figure* figure, ColorCallback onColor, bool /*unscaledTime*/) {
  return FadeTo(figure, std::move(onColor), 1, fadingTime, DEFAULT_EASE);
}

TweenId SkeletonFadingControllerScript::FadeInWithCustomTime(Figure* figure, ColorCallback onColor, float time) {
  return FadeTo(figure, std::move(onColor), 1, time, DEFAULT_EASE);
}

TweenId SkeletonFadingControllerScript::FadeInWithCustomTime(Figure* figure, ColorCallback onColor, float time,
                                                             float alpha, Ease ease) {
  return FadeTo(figure, std::move(onColor), alpha, time, ease);
}

TweenId SkeletonFadingControllerScript::FadeOut(Figure* figure, ColorCallback onColor, bool /*unscaledTime*/) {
  return FadeTo(figure, std::move(onColor), 0, fadingTime, DEFAULT_EASE);
}

TweenId SkeletonFadingControllerScript::FadeOutWithCustomTime(Figure* figure, ColorCallback onColor, float time,
                                                              bool /*unscaledTime*/) {
  return FadeTo(figure, std::move(onColor), 0, time, DEFAULT_EASE);
}

TweenId SkeletonFadingControllerScript::FadeOutWithCustomTime(Figure* figure, ColorCallback onColor, float time,
                                                              Ease ease) {
  return FadeTo(figure, std::move(onColor), 0, time, ease);
}

// The same fade as FadeOutToValue: `val` is the target whichever way it lies, so from alpha 1 a
// value of 0.3 lowers the alpha.
TweenId SkeletonFadingControllerScript::FadeInToValue(Figure* figure, ColorCallback onColor, float val,
                                                      bool /*unscaledTime*/) {
  return FadeTo(figure, std::move(onColor), val, fadingTime, DEFAULT_EASE);
}

TweenId SkeletonFadingControllerScript::FadeOutToValue(Figure* figure, ColorCallback onColor, float val,
                                                       bool /*unscaledTime*/) {
  return FadeTo(figure, std::move(onColor), val, fadingTime, DEFAULT_EASE);
}

}  // namespace Tarnvale
