// The polling component of the input manager, on the persistent "Input Object": once a
// frame it turns the keyboard, the touches and the mouse into the manager's class-level
// events, each kind only while its switch is on.
#pragma once

#include "engine/core/Component.h"
#include "input/InputManager.h"

namespace Tarnvale {

class InputManager::InputBehaviour : public Engine::Component {
 protected:
  void Update() override;

 private:
  static void PollKeyboard();
  static void PollTouches();
  static void PollMouse();
};

}  // namespace Tarnvale
