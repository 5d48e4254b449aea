// SmoothRotationScript: turns its object towards a target rotation a share of the
// remaining turn each frame, the short way round: smoothFactor x frame time of it (a
// share above 1 turns all the way). Once on the target, canRotate clears. Setting the
// target starts it. Rotations are degrees about the view axis.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale {

class SmoothRotationScript : public Engine::Component {
 public:
  // Turns smaller than this, in degrees, count as none.
  static constexpr float kSameTurn = 1e-3f;

  float smoothFactor = 10;  // per second
  bool canRotate = false;

  float TargetRotation() const { return targetRotation_; }
  void SetTargetRotation(float degrees);

 protected:
  void Update() override;

 private:
  float targetRotation_ = 0;
};

}  // namespace Tarnvale
