/*
 * Each frame measures the centre afresh instead of keeping it, so a move made from elsewhere only
 * changes the way that remains.
 */
#include "shell/SmoothMovementScript.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "shell/SceneObjectExtensionMethods.h"

namespace Tarnvale {

using SOE = SceneObjectExtensionMethods;

void SmoothMovementScript::SetTargetPosition(Engine::Vec3 target) {
  targetPosition_ = target;
  canMove_ = true;
}

void SmoothMovementScript::Update() {
  if (!canMove_) return;
  const Engine::Vec3 centre = SOE::GetPosition(gameObject(), SOE::BoundsPoint::Center);
  const Engine::Vec3 way = targetPosition_ - centre;
  // At a distance of 1000 the bound is about 0.0005, not 0.00001; below it a step could round away
  // and canMove_ never clear.
  const float same = std::max(kSamePoint, kRoundingSteps * std::numeric_limits<float>::epsilon() *
                                              std::max(targetPosition_.Length(), centre.Length()));
  if (way.Length() <= same) {
    canMove_ = false;
    return;
  }
  // At 10 per second a 0.02 s frame covers 0.2 of the way; a 0.5 s frame gives 5, cut to 1 so the
  // object lands without overshooting.
  const float share = std::clamp(smoothFactor * Engine::Time::DeltaSeconds(), 0.0f, 1.0f);
  SOE::SetPosition(gameObject(), centre + way * share, SOE::BoundsPoint::Center);
}

}  // namespace Tarnvale
