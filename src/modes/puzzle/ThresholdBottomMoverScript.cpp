/*
 * Adds a fixed vertical shift to its element's anchored position when the screen ratio exceeds the
 * controller's second threshold.
 */
#include "modes/puzzle/ThresholdBottomMoverScript.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/SceneLinks.h"

namespace Tarnvale::PuzzleMode {

void ThresholdBottomMoverScript::Start() {
  GameControllerScript& controller = SceneLinks::Controller();
  // A ratio equal to the threshold changes nothing, and the RectTransform is not required then.
  if (controller.ScreenAr() <= controller.SecondThreshold()) return;
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) throw std::runtime_error("Threshold mover <" + Name() + "> must be on a UI object.");
  rect->anchoredPosition.y += GameControllerScript::Y_BOTTOM_SHIFT_OVER_19_9;
}

}  // namespace Tarnvale::PuzzleMode
