// The main menu's three activity buttons, drawn by one animated figure: the finger going
// down on button n plays "tap" + n, lifting it lets the press fade out, and a click
// chooses the button's activity (Free Mode, Sequence Mode, the puzzles), with a click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "menus/splash/GameControllerScript.h"

namespace Engine {
class Figure;
class Text;
}  // namespace Engine

namespace Tarnvale {
class ClickableObjectScript;
}

namespace Tarnvale::Splash {

class ActivityMenuScript : public Engine::Component {
 public:
  using ActivityType = GameControllerScript::ActivityType;

  // Followed by the button number 1, 2 or 3.
  static constexpr const char* TAP_ANIM = "tap";
  static constexpr int TAP_TRACK = 0;
  // How long a press takes to fade out when the finger lifts.
  static constexpr float RELEASE_MIX = 0.2f;

  // An activity button was clicked.
  static inline Engine::StaticEvent<ActivityType> ActivitySelected;

  // Set in the scene: the labels and the tap areas of the three buttons, and the figure
  // of the menu (taken from the menu's own object when not set).
  Engine::Ref<Engine::Text> firstText;
  Engine::Ref<Engine::Text> secondText;
  Engine::Ref<Engine::Text> thirdText;
  Engine::Ref<ClickableObjectScript> firstButton;
  Engine::Ref<ClickableObjectScript> secondButton;
  Engine::Ref<ClickableObjectScript> thirdButton;
  Engine::Ref<Engine::Figure> mySkel;

 protected:
  void Start() override;

 private:
  void Bind(ClickableObjectScript* button, int number, ActivityType activity);
  Engine::Figure& Skeleton();

  Engine::Subscriptions clickSubscriptions_;
};

}  // namespace Tarnvale::Splash
