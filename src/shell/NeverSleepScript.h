// NeverSleepScript: keeps the screen from dimming or sleeping while the app runs, set
// once when it is created (a child plays without touching the screen for long stretches
// while the toy runs its program).
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale {

class NeverSleepScript : public Engine::Component {
 protected:
  void Awake() override;
};

}  // namespace Tarnvale
