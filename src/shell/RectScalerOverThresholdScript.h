// Scales a UI element uniformly to `scale` on screens wider than xThreshold:yThreshold
// (with the margin of the screen-shape rules). Acts once, on its first frame.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale {

class RectScalerOverThresholdScript : public Engine::Component {
 public:
  float scale = 0.8f;
  int xThreshold = 16;
  int yThreshold = 9;

 protected:
  void Start() override;
};

}  // namespace Tarnvale
