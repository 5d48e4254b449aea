/*
 * Update re-reads the object's rotation each frame and turns it by a share of the shortest turn
 * left, until that turn is negligible.
 */
#include "shell/SmoothRotationScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "shell/SceneObjectExtensionMethods.h"

namespace Tarnvale {

using SOE = SceneObjectExtensionMethods;

namespace {

// The turn from `from` to `to` the short way round, in (-180, 180].
float ShortestTurn(float from, float to) {
  // fmod keeps the sign and stays within 360 either way, so one correction is enough: from 350 to
  // 10 gives -340, then 20. An exact half turn comes out as 180, never -180.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn <= -180) turn += 360;
  return turn;
}

}  // namespace

void SmoothRotationScript::SetTargetRotation(float degrees) {
  targetRotation_ = degrees;
  canRotate = true;
}

void SmoothRotationScript::Update() {
  if (!canRotate) return;
  const float current = SOE::GetRotation(gameObject());
  const float turn = ShortestTurn(current, targetRotation_);
  if (std::abs(turn) < kSameTurn) {
    canRotate = false;
    return;
  }
  const float share = std::clamp(smoothFactor * Engine::Time::DeltaSeconds(), 0.0f, 1.0f);
  // The sum may pass 360 or fall below 0; ShortestTurn copes with that on the next frame.
  SOE::SetRotation(gameObject(), current + turn * share);
}

}  // namespace Tarnvale
