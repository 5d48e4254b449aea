// Scales a UI element uniformly to `scaleOver` on screens wider than
// xThreshold:yThreshold and to `scaleBelow` on narrower ones (both with the margin of
// the screen-shape rules); a screen within the margin keeps its scale. Acts once, on
// its first frame.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale {

class RectScalerWithThresholdScript : public Engine::Component {
 public:
  float scaleOver = 0.667f;
  float scaleBelow = 1;
  int xThreshold = 16;
  int yThreshold = 9;

 protected:
  void Start() override;
};

}  // namespace Tarnvale
