// Moves an element of Free Mode's bottom bar on screens wider than 19:9, once, on its
// first frame.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale::FreeMode {

class ThresholdBottomMoverScript : public Engine::Component {
 protected:
  void Start() override;
};

}  // namespace Tarnvale::FreeMode
