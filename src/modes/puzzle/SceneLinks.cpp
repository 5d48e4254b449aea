/*
 * Turns the nullable singleton lookups of the puzzle scene into references. Each function asks for
 * the instance on every call and keeps nothing, so it follows whichever instance is current.
 */
#include "modes/puzzle/SceneLinks.h"

#include <stdexcept>

#include "modes/puzzle/DraggingParentScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"

namespace Tarnvale::PuzzleMode::SceneLinks {

// Throws std::runtime_error when there is no instance, so callers need no null check but must not
// call before the controller exists. The other three work alike.
GameControllerScript& Controller() {
  auto* controller = GameControllerScript::Instance();
  if (!controller) throw std::runtime_error("The scene doesn't have a Puzzle Mode Game Controller.");
  return *controller;
}

DraggingParentScript& DraggingLayer() {
  auto* layer = DraggingParentScript::Instance();
  if (!layer) throw std::runtime_error("The scene doesn't have a Puzzle Mode Dragging Parent.");
  return *layer;
}

EndLevelPopupPanelScript& EndLevelPopup() {
  auto* panel = EndLevelPopupPanelScript::Instance();
  if (!panel) throw std::runtime_error("The scene doesn't have an End Level Popup.");
  return *panel;
}

TutorialPopupPanelScript& TutorialPopup() {
  auto* panel = TutorialPopupPanelScript::Instance();
  if (!panel) throw std::runtime_error("The scene doesn't have a Tutorial Popup.");
  return *panel;
}

}  // namespace Tarnvale::PuzzleMode::SceneLinks
