// The lock of Free Mode: it shows, open, while a hold action is pressed, and closes with
// the lock sound when that action latches. A latched action raises no ActionUp when the
// finger lifts, so the lock stays closed until the stop button or the next action
// releases it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "signalling/DragonAction.h"

namespace Engine {
class Image;
}

namespace Tarnvale {
class FaderScript;
}

namespace Tarnvale::FreeMode {

class LockScript : public Engine::Component {
 public:
  // Set in the scene: the image with its fader, and the sprites of the open and the
  // closed lock.
  Engine::Ref<Engine::Image> myImage;
  Engine::Ref<FaderScript> myFader;
  std::string unlocked;
  std::string locked;

  bool IsLockVisible() const { return isLockVisible; }
  // The action of the last press.
  DragonAction::ActionType OnDownAction() const { return onDownAction; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnActionDown(DragonAction::ActionType action);
  void OnLoadDone(DragonAction::ActionType action);
  void OnActionUp();

  DragonAction::ActionType onDownAction = DragonAction::ActionType::None;
  bool isLockVisible = false;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::FreeMode
