// Swaps a toggle's picture with its state: `toggleOnSprite` while on, the picture the
// toggle was drawn with while off.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
}

namespace Tarnvale {

class ToggleSpriteButtonScript : public Engine::Component {
 public:
  // Resource path of the picture shown while the toggle is on.
  std::string toggleOnSprite;

 protected:
  void Start() override;

 private:
  void Show(bool isOn);

  Engine::Ref<Engine::Image> image_;
  std::string offSprite_;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
