/*
 * Marks the two ends of a drag, telling the object's own subscribers first and the input manager's
 * drag-and-drop handler last.
 */
#include "input/AbstractDraggableScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "shell/SceneObjectExtensionMethods.h"

namespace Tarnvale {

void AbstractDraggableScript::Start() {
  if (!SceneObjectExtensionMethods::HasColliders(gameObject()))
    throw std::runtime_error("Draggable object <" + Name() + "> must have a collider.");
}

void AbstractDraggableScript::OnBeginDrag(Engine::PointerEventData& /*eventData*/) {
  DragStarted.Raise();
  // Set after the event, so DragStarted subscribers still read IsDragging() as false, and those of
  // DragEnded as true.
  isDragging_ = true;
  InputManager::DragAndDropHandler::BeginDrag(&gameObject());
}

void AbstractDraggableScript::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
  DragEnded.Raise();
  isDragging_ = false;
  InputManager::DragAndDropHandler::EndDrag(&gameObject());
}

}  // namespace Tarnvale
