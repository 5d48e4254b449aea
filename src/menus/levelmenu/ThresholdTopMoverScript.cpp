/*
 * Adds a fixed vertical shift to the element's anchored position in Start, past the controller's
 * first threshold only.
 */
#include "menus/levelmenu/ThresholdTopMoverScript.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "menus/levelmenu/GameControllerScript.h"
#include "menus/levelmenu/LevelMenuLinks.h"

namespace Tarnvale::PuzzleLevelMenu {

void ThresholdTopMoverScript::Start() {
  if (!LevelMenuLinks::Controller().IsAboveFirstThreshold()) return;
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) throw std::runtime_error("Threshold mover <" + Name() + "> must be on a UI object.");
  // Added rather than assigned, so the scene's own placement still counts.
  rect->anchoredPosition.y += GameControllerScript::Y_TOP_SHIFT_OVER_19_9;
}

}  // namespace Tarnvale::PuzzleLevelMenu
