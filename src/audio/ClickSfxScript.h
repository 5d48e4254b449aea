// Plays a sound effect, by its name, whenever the clickable on the same object is
// clicked.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarnvale {

class ClickSfxScript : public Engine::Component {
 public:
  // A clip of the effects folder (one of SfxKeys).
  std::string sfxName;

 protected:
  void Start() override;

 private:
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
