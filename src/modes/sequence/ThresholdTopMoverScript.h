// Moves an element of Sequence Mode's top bar up on screens wider than 19:9, once, on
// its first frame.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale::SequenceMode {

class ThresholdTopMoverScript : public Engine::Component {
 protected:
  void Start() override;
};

}  // namespace Tarnvale::SequenceMode
