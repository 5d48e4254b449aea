// The scene's fading of UI groups: one standard fading time for every fader of the
// scene, the darkness of a popup's background, and the tweens that move a canvas
// group's alpha. Faders (FaderScript) go through it; each operation returns the id of
// the tween it started, bound to the group's object so that destroying the object ends
// the fade.
//
// Every fade starts from the group's alpha as it is when the tween begins and uses
// quadratic ease-in-out unless an ease is given. The runtime's clock is never scaled,
// so the `unscaledTime` forms run exactly like the plain ones; they exist for callers
// that must keep fading whatever becomes of the clock.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnvale {

class FadingControllerScript : public AbstractSingletonScript<FadingControllerScript> {
 public:
  static constexpr Engine::Ease DEFAULT_EASE = Engine::Ease::InOutQuad;

  // Seconds of a standard fade.
  float fadingTime = 0.2f;
  // Alpha of a popup's dark background.
  float backgroundDarkness = 0.5f;

  float FadingTime() const { return fadingTime; }
  float BackgroundDarkness() const { return backgroundDarkness; }

  Engine::TweenId FadeIn(Engine::CanvasGroup* group, bool unscaledTime = false);
  Engine::TweenId FadeInWithCustomTime(Engine::CanvasGroup* group, float time);
  Engine::TweenId FadeInWithCustomTime(Engine::CanvasGroup* group, float time, float alpha, Engine::Ease ease);
  Engine::TweenId FadeOut(Engine::CanvasGroup* group, bool unscaledTime = false);
  Engine::TweenId FadeOutWithCustomTime(Engine::CanvasGroup* group, float time, bool unscaledTime = false);
  Engine::TweenId FadeOutWithCustomTime(Engine::CanvasGroup* group, float time, Engine::Ease ease);
  Engine::TweenId FadeInToValue(Engine::CanvasGroup* group, float val, bool unscaledTime = false);
  Engine::TweenId FadeOutToValue(Engine::CanvasGroup* group, float val, bool unscaledTime = false);

 private:
  static Engine::TweenId FadeTo(Engine::CanvasGroup* group, float alpha, float time, Engine::Ease ease);
};

}  // namespace Tarnvale
