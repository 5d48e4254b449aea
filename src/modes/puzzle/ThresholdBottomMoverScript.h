// Moves an element of the puzzle scene's bottom bar on screens wider than the
// controller's second threshold, once, on its first frame.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale::PuzzleMode {

class ThresholdBottomMoverScript : public Engine::Component {
 protected:
  void Start() override;
};

}  // namespace Tarnvale::PuzzleMode
