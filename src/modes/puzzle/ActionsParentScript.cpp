/*
 * Adds a one-time vertical offset to the object's own rect at start, chosen by comparing the
 * controller's screen ratio with two thresholds.
 */
#include "modes/puzzle/ActionsParentScript.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/SceneLinks.h"

namespace Tarnvale::PuzzleMode {

void ActionsParentScript::Start() {
  GameControllerScript& controller = SceneLinks::Controller();
  float shift = 0;
  // The second threshold is tested first, or a ratio above both would get yOver169 alone.
  if (controller.ScreenAr() > controller.SecondThreshold())
    shift = yOver169 + GameControllerScript::Y_BOTTOM_SHIFT_OVER_19_9;
  else if (controller.ScreenAr() > controller.FirstThreshold())
    shift = yOver169;
  else
    return;
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) throw std::runtime_error("Palette parent <" + Name() + "> must be on a UI object.");
  rect->anchoredPosition.y += shift;
}

}  // namespace Tarnvale::PuzzleMode
