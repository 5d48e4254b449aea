// SmoothMovementScript: glides its object towards a target a share of the remaining way
// each frame, so that it slows down as it arrives (what draggables and program blocks
// follow the finger with). The centre of the object (see SceneObjectExtensionMethods)
// moves by min(1, smoothFactor x frame time) of the way each frame while CanMove holds;
// once the centre is on the target, CanMove clears. Setting the target starts it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarnvale {

class SmoothMovementScript : public Engine::Component {
 public:
  // Points closer than this are one point. Far from the origin the rounding of floats is
  // coarser than that, so there a few steps of rounding count as one point too.
  static constexpr float kSamePoint = 1e-5f;
  static constexpr float kRoundingSteps = 4;

  float smoothFactor = 10;  // per second

  Engine::Vec3 TargetPosition() const { return targetPosition_; }
  void SetTargetPosition(Engine::Vec3 target);
  bool CanMove() const { return canMove_; }
  void SetCanMove(bool canMove) { canMove_ = canMove; }

 protected:
  void Update() override;

 private:
  Engine::Vec3 targetPosition_;
  bool canMove_ = false;
};

}  // namespace Tarnvale
