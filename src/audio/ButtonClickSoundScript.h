// Gives a clickable button the scene's click sound. The click stays silent when the
// scene has no click sound, or while the button, or the nearest group of controls
// around it, is not interactable.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarnvale {

class ButtonClickSoundScript : public Engine::Component {
 protected:
  void Start() override;

 private:
  void OnClicked();

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
