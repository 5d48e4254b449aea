/*
 * Chooses at most one vertical shift from the screen's shape in Start and adds it to the element's
 * anchored position.
 */
#include "menus/levelmenu/ThresholdBottomMoverScript.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "menus/levelmenu/GameControllerScript.h"
#include "menus/levelmenu/LevelMenuLinks.h"

namespace Tarnvale::PuzzleLevelMenu {

void ThresholdBottomMoverScript::Start() {
  GameControllerScript& controller = LevelMenuLinks::Controller();
  float shift = 0;
  if (controller.IsAboveFirstThreshold())
    shift = GameControllerScript::Y_BOTTOM_SHIFT_OVER_19_9;
  else if (applyScaleCorrection && controller.IsBelowSecondThreshold())
    shift = yCorrection;
  // No shift ends the work before the lookup, so a missing RectTransform throws only where the
  // element would move.
  if (shift == 0) return;
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) throw std::runtime_error("Threshold mover <" + Name() + "> must be on a UI object.");
  rect->anchoredPosition.y += shift;
}

}  // namespace Tarnvale::PuzzleLevelMenu
