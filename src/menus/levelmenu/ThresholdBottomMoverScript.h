// Moves an element of the level menu's bottom bar, once, on its first frame: down on
// screens wider than 19:9 and, where the scene asks for it, up by `yCorrection` on
// screens narrower than 16:10.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale::PuzzleLevelMenu {

class ThresholdBottomMoverScript : public Engine::Component {
 public:
  // Set in the scene.
  bool applyScaleCorrection = false;
  float yCorrection = 20;

 protected:
  void Start() override;
};

}  // namespace Tarnvale::PuzzleLevelMenu
