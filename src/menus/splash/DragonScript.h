// The main menu's dragon. It idles until the menu lets it roar (StartRoar); the roar's
// sound starts at the "sfx-roar" moment of the animation unless a warning about the
// headphones or the volume is open. Once the roar has ended, a tap on the dragon makes
// it react with a click and, half a second later, a low flight sound; taps are ignored
// while a reaction plays.
//
// Its size follows the screen's shape: a figure drawn for 16:9 is enlarged on narrower
// screens and reduced on wider ones.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {
class ClickableObjectScript;
}

namespace Tarnvale::Splash {

class DragonScript : public Engine::Component {
 public:
  static constexpr const char* WAITING_ANIM = "waiting";
  static constexpr const char* LIGHT_ANIM = "light_add";
  static constexpr const char* ROAR_ANIM = "roar";
  static constexpr const char* TAP_ANIM = "tap";
  static constexpr const char* ROAR_EVENT = "sfx-roar";
  static constexpr int BODY_TRACK = 0;
  static constexpr int LIGHT_TRACK = 1;
  // The low flight sound follows a tap after this long.
  static constexpr float FLY_LOW_SOUND_DELAY = 0.5f;
  // Scales of the figure on screens up to 16:10, between 16:10 and 16:9, between 16:9
  // and 19.5:9, and wider.
  static constexpr float SCALE_UP_TO_16_10 = 1.0f;
  static constexpr float SCALE_BELOW_16_9 = 0.9f;
  static constexpr float SCALE_ABOVE_16_9 = 0.725f;
  static constexpr float SCALE_ABOVE_19_5_9 = 0.667f;

  // Set in the scene: screen shapes as width and height, the tap area, and the figure
  // (taken from the dragon's own object when not set).
  Engine::Vec2 firstThreshold{16, 10};
  Engine::Vec2 secondThreshold{16, 9};
  Engine::Vec2 thirdThreshold{19.5f, 9};
  Engine::Ref<ClickableObjectScript> myClickable;
  Engine::Ref<Engine::Figure> mySkel;

  // The scale of the figure on a screen of `ratio` (width over height); `sceneScale`
  // on a screen of about 16:9, for which the scene drew it.
  float ScaleFor(float ratio, float sceneScale) const;

  // Taps are accepted.
  bool IsClickEnabled = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnStartRoar();
  void Roar();
  void OnRoarComplete();
  void OnPointerDown();
  Engine::Routine FlyLowSound();
  Engine::Figure& Skeleton();

  // A roar was asked for before the figure was ready.
  bool starRoar = false;
  bool isReady = false;
  Engine::RoutineHandle roarSoundCoroutine;
  Engine::Subscriptions subscriptions_;
  // The tap area's press, listened to from the end of the first roar on.
  Engine::Subscriptions tapSubscription_;
};

}  // namespace Tarnvale::Splash
