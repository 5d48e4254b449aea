/*
 * Reports drops, entries and exits of dragged objects, first through the component's own event and
 * then through DragAndDropHandler, which also receives this object as the target. Each handler
 * returns early when the pointer carries no dragged object.
 */
#include "input/DropTargetScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "shell/SceneObjectExtensionMethods.h"

namespace Tarnvale {

void DropTargetScript::Start() {
  if (!SceneObjectExtensionMethods::HasColliders(gameObject()))
    throw std::runtime_error("Drop object <" + Name() + "> must have a collider.");
}

void DropTargetScript::OnDrop(Engine::PointerEventData& eventData) {
  Engine::GameObject* dragged = eventData.pointerDrag.Get();
  if (!dragged) return;  // drops come only at the end of a drag
  Dropped.Raise(dragged);
  InputManager::DragAndDropHandler::Drop(dragged, &gameObject());
}

void DropTargetScript::OnPointerEnter(Engine::PointerEventData& eventData) {
  Engine::GameObject* dragged = eventData.pointerDrag.Get();
  if (!dragged) return;
  DropAreaEntered.Raise(dragged);
  InputManager::DragAndDropHandler::EnterDropArea(dragged, &gameObject());
}

void DropTargetScript::OnPointerExit(Engine::PointerEventData& eventData) {
  // After a finger lifts, its exits carry no dragged object any more.
  Engine::GameObject* dragged = eventData.pointerDrag.Get();
  // An exit that comes after the finger lifts is therefore not reported, so listeners can't count
  // on one DropAreaExited for each DropAreaEntered.
  if (!dragged) return;
  DropAreaExited.Raise(dragged);
  InputManager::DragAndDropHandler::ExitDropArea(dragged, &gameObject());
}

}  // namespace Tarnvale
