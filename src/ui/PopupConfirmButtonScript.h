// The animated confirm button of a popup: it shows the press at once ("tap" on the
// finger going down, back to "loop" when it lifts) and reports a click with Clicked
// while it is enabled. Owners subscribe to Clicked before they enable the button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class ClickableObjectScript;

class PopupConfirmButtonScript : public Engine::Component {
 public:
  static constexpr const char* LOOP_ANIMATION = "loop";
  static constexpr const char* TAP_ANIMATION = "tap";

  Engine::Event<> Clicked;
  Engine::Ref<ClickableObjectScript> myClickable;
  // The figure of the button; taken from the button's object when not set.
  Engine::Ref<Engine::Figure> skeleton;

  // The button reacts to presses and clicks.
  bool IsEnabled = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPointerDown();
  void OnPointerUp();
  void OnClicked();
  void Play(const char* animation);

  Engine::Subscriptions subscriptions;
};

}  // namespace Tarnvale
