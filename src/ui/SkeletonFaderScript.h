// Fades a skeletal figure drawn in the UI through the alpha of its colour, keeping its
// red, green and blue. The fading time and the tweens come from the scene's
// SkeletonFadingControllerScript, found on the first frame or, for a fader used
// earlier, by the first fade. Every step of a timed fade goes through ChangeColor, so a
// derived fader can tint more than the figure. The fader keeps the id of its running
// tween: every fade, immediate or timed, first cancels the one still running.
//
// Without a figure on the object the immediate fades do nothing; a timed fade then, or
// in a scene without a skeleton fading controller, raises an error that names the
// object.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class SkeletonFadingControllerScript;

class SkeletonFaderScript : public Engine::Component {
 public:
  // Seconds of a standard fade, as the controller had it; 0 until a controller was found.
  float FadingTime() const { return fadingTime; }
  // The running fade, or the last one started (0: none yet).
  Engine::TweenId FadingTweenId() const { return fadingTweenId; }

  virtual void ChangeSkelAlpha(float alpha);
  virtual void ChangeColor(Engine::Color color);

  virtual void FadeInImmediately();
  virtual void FadeOutImmediately();
  virtual void FadeImmediatelyToValue(float val);
  virtual void FadeInWithCustomTime(float time);
  virtual void FadeInWithCustomTime(float time, float alpha, Engine::Ease ease);
  virtual Engine::TweenId FadeIn();
  virtual void FadeOutWithCustomTime(float time);
  virtual void FadeOutWithCustomTime(float time, Engine::Ease ease);
  virtual Engine::TweenId FadeOut();
  virtual Engine::TweenId FadeInToValue(float val);
  virtual Engine::TweenId FadeOutToValue(float val);
  virtual void CheckFadingController();

 protected:
  void Awake() override;
  void Start() override;

  Engine::Ref<Engine::Figure> mySkel;
  Engine::Ref<SkeletonFadingControllerScript> fadingController;
  float fadingTime = 0;
  Engine::TweenId fadingTweenId;

 private:
  // The common first steps of every fade: the controller checked, the running fade
  // cancelled.
  void BeginFade();
  // Those steps for a timed fade, which needs the figure and the controller.
  Engine::Figure& BeginTimedFade();
  Engine::Figure* LiveFigure() const;
  // Each step of a timed fade, for as long as this fader exists.
  std::function<void(Engine::Color)> ColorCallback();
};

}  // namespace Tarnvale
