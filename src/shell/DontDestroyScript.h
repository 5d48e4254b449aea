// Marks its object (with all children) to survive scene loads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarnvale {

class DontDestroyScript : public Engine::Component {
 protected:
  void Awake() override { Engine::GameObject::DontDestroyOnLoad(&gameObject()); }
};

}  // namespace Tarnvale
