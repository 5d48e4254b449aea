// The main menu's music switch: a button whose picture shows whether the music plays.
// A press (the finger going down) switches the music off or on for the rest of the run,
// with a click.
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

class VolumeButtonScript : public Engine::Component {
 public:
  // Set in the scene: resource paths of the pictures while the music plays and while it
  // is off. The image and the tap area are taken from the button's own object when not
  // set.
  std::string volumeOnSprite;
  std::string volumeOffSprite;
  Engine::Ref<Engine::Image> myImage;
  Engine::Ref<ClickableObjectScript> myClickable;

 protected:
  void Start() override;

 private:
  void OnPointerDown();

  Engine::Subscriptions clickSubscription_;
};

}  // namespace Tarnvale::Splash
