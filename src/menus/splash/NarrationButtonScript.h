// The main menu's narration switch, beside the music switch: a button whose picture
// shows whether the popups read themselves aloud. A press (the finger going down)
// switches the narration off or on, with a click; the setting is kept in the progress
// store, so it holds for the next runs too, and switching off silences what is being
// read.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
}

namespace Tarnvale {
class ClickableObjectScript;
}

namespace Tarnvale::Splash {

class NarrationButtonScript : public Engine::Component {
 public:
  // Set in the scene: resource paths of the pictures while the narration is on and
  // while it is off. The image and the tap area are taken from the button's own object
  // when not set.
  std::string narrationOnSprite;
  std::string narrationOffSprite;
  Engine::Ref<Engine::Image> myImage;
  Engine::Ref<ClickableObjectScript> myClickable;

 protected:
  void Start() override;

 private:
  void OnPointerDown();
  void Show(bool on);

  Engine::Subscriptions clickSubscription_;
};

}  // namespace Tarnvale::Splash
