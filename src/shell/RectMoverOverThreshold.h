// Shifts a UI element on screens wider than xThreshold:yThreshold (with the margin of
// the screen-shape rules) by adding anchoredPositionOffset to its anchored position.
// Acts once, on its first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarnvale {

class RectMoverOverThreshold : public Engine::Component {
 public:
  int xThreshold = 16;
  int yThreshold = 9;
  Engine::Vec2 anchoredPositionOffset;

 protected:
  // Throws std::runtime_error "Rect mover <name> has no rect transform." when it applies.
  void Start() override;
};

}  // namespace Tarnvale
