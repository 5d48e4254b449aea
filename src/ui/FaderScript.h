// Fades a UI group in and out through the alpha of the canvas group on its object. The
// fading time and the tweens come from the scene's FadingControllerScript, found on the
// first frame or, for a fader used earlier, by the first fade. The fader keeps the id of
// its running tween: every fade, immediate or timed, first cancels the one still
// running, so two fades never fight over the alpha.
//
// Only the alpha moves: interactable and blocks-raycasts stay as their owner set them.
// A timed fade in a scene without a fading controller, and any fade of an object
// without a canvas group, raise an error that names the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnvale {

class FadingControllerScript;

class FaderScript : public Engine::Component {
 public:
  // Seconds of a standard fade, as the controller had it; 0 until a controller was found.
  float FadingTime() const { return fadingTime; }
  // The running fade, or the last one started (0: none yet).
  Engine::TweenId FadingTweenId() const { return fadingTweenId; }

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

  Engine::Ref<Engine::CanvasGroup> myCanvasGroup;
  Engine::Ref<FadingControllerScript> fadingController;
  float fadingTime = 0;
  Engine::TweenId fadingTweenId;

 private:
  // The common first steps of every fade: the controller and the group checked, the
  // running fade cancelled.
  Engine::CanvasGroup& BeginFade(bool timed);
  void SetAlpha(float alpha);
};

}  // namespace Tarnvale
