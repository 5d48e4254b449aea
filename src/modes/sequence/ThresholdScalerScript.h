// Scales an element of Sequence Mode to the screen's shape, once, on its first frame,
// with the blocks' factors (1.15 narrower than 16:10, 0.93 from 18:9 to 19.5:9, 0.88
// wider), and moves it by the correction the scene gives for that shape.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarnvale::SequenceMode {

class ThresholdScalerScript : public Engine::Component {
 public:
  // Set in the scene; added to the anchored position.
  Engine::Vec2 belowSecondThresholdCorrection;
  Engine::Vec2 aboveThirdThresholdCorrection;
  Engine::Vec2 aboveFourthThresholdCorrection;

 protected:
  void Start() override;
};

}  // namespace Tarnvale::SequenceMode
