// Moves an element of the level menu's top bar up on screens wider than 19:9, once, on
// its first frame.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale::PuzzleLevelMenu {

class ThresholdTopMoverScript : public Engine::Component {
 protected:
  void Start() override;
};

}  // namespace Tarnvale::PuzzleLevelMenu
