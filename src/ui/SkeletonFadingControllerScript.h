// The scene's fading of skeletal figures: the standard fading time and background
// darkness of the figure faders, and the tweens that move a figure's colour from its
// current value to the same red, green and blue with a target alpha. Each step hands
// the colour to the caller's callback (a fader applies it through its own ChangeColor);
// without one the figure's colour is set directly. Each operation returns the id of the
// tween it started, bound to the figure's object so that destroying it ends the fade.
//
// Quadratic ease-in-out unless an ease is given. The runtime's clock is never scaled, so
// the `unscaledTime` forms run exactly like the plain ones.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class SkeletonFadingControllerScript : public AbstractSingletonScript<SkeletonFadingControllerScript> {
 public:
  using ColorCallback = std::function<void(Engine::Color)>;

  static constexpr Engine::Ease DEFAULT_EASE = Engine::Ease::InOutQuad;

  // Seconds of a standard fade.
  float fadingTime = 0.2f;
  float backgroundDarkness = 0.5f;

  float FadingTime() const { return fadingTime; }
  float BackgroundDarkness() const { return backgroundDarkness; }

  Engine::TweenId FadeIn(Engine::Figure* figure, ColorCallback onColor, bool unscaledTime = false);
  Engine::TweenId FadeInWithCustomTime(Engine::Figure* figure, ColorCallback onColor, float time);
  Engine::TweenId FadeInWithCustomTime(Engine::Figure* figure, ColorCallback onColor, float time, float alpha,
                                       Engine::Ease ease);
  Engine::TweenId FadeOut(Engine::Figure* figure, ColorCallback onColor, bool unscaledTime = false);
  Engine::TweenId FadeOutWithCustomTime(Engine::Figure* figure, ColorCallback onColor, float time,
                                        bool unscaledTime = false);
  Engine::TweenId FadeOutWithCustomTime(Engine::Figure* figure, ColorCallback onColor, float time, Engine::Ease ease);
  Engine::TweenId FadeInToValue(Engine::Figure* figure, ColorCallback onColor, float val, bool unscaledTime = false);
  Engine::TweenId FadeOutToValue(Engine::Figure* figure, ColorCallback onColor, float val, bool unscaledTime = false);

 private:
  static Engine::TweenId FadeTo(Engine::Figure* figure, ColorCallback onColor, float alpha, float time,
                                Engine::Ease ease);
};

}  // namespace Tarnvale
