// The wheel: an animated figure that turns beside the bottom bar while a program plays,
// and all along in Free Mode. It fades in when the activity needs it and leaves when a
// stop of the bar sends it away, ready to appear again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class SkeletonFaderScript;

class WheelPlayerScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIM = "appear_add";
  static constexpr const char* DISAPPEAR_ANIM = "disappear_add";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr float FREE_FADE_IN_TIME = 0.4f;
  static constexpr float PLAY_FADE_IN_TIME = 0.35f;
  // The wheel's disappear animation plays this long before the fade-out begins.
  static constexpr double FADE_OUT_DELAY = 0.45;
  static constexpr float FADE_OUT_TIME = 0.35f;

  // The wheel's figure and its fader; the ones on this object when the scene sets none.
  // Without a fader the wheel turns and stops but never fades.
  Engine::Ref<Engine::Figure> mySkel;
  Engine::Ref<SkeletonFaderScript> myFader;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Appear(float fadeTime);
  void OnWheelDisappear();
  Engine::Routine DisappearCoroutine();

  Engine::RoutineHandle disappearCoroutine;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
