/*
 * Shifts its own UI rectangle vertically at start, if the controller reports the second threshold
 * passed.
 */
#include "modes/free/ThresholdTopMoverScript.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "modes/free/GameControllerScript.h"
#include "modes/free/SceneLinks.h"

namespace Tarnvale::FreeMode {

void ThresholdTopMoverScript::Start() {
  if (!SceneLinks::Controller().IsAboveSecondThreshold()) return;
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) throw std::runtime_error("Threshold mover <" + Name() + "> must be on a UI object.");
  // Added to the position set in the scene, so a second run would shift it again.
  rect->anchoredPosition.y += GameControllerScript::Y_TOP_SHIFT_OVER_19_9;
}

}  // namespace Tarnvale::FreeMode
