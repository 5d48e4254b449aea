// Scales a UI element uniformly in steps of screen width: `secondScale` on screens wider
// than secondThreshold, else `firstScale` on screens wider than firstThreshold, else,
// when considerBlowThreshold is set, `belowThresholdScale` on screens narrower than
// belowThreshold (all with the margin of the screen-shape rules). Other screens keep
// the scale. Acts once, on its first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarnvale {

class RectScalerOverDoubleThreshold : public Engine::Component {
 public:
  float firstScale = 0.95f;
  float secondScale = 0.9f;
  float belowThresholdScale = 1.15f;
  Engine::Vec2 firstThreshold{16, 9};
  Engine::Vec2 secondThreshold{18, 9};
  Engine::Vec2 belowThreshold{16, 10};
  bool considerBlowThreshold = false;

 protected:
  void Start() override;
};

}  // namespace Tarnvale
