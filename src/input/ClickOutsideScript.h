// ClickOutsideScript: tells its owner when the primary pointer is released anywhere
// outside the object's own UI rectangle (a tap beside a popup, for example).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Tarnvale {

class ClickOutsideScript : public Engine::Component {
 public:
  Engine::Event<> ClickedOutside;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RectTransform> ownRect_;
};

}  // namespace Tarnvale
