/*
 * Forwards the engine's pointer callbacks in two steps: the component's own event is raised first,
 * then ClickHandler raises the scene-wide one with this object.
 */
#include "input/ClickableObjectScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "shell/SceneObjectExtensionMethods.h"

namespace Tarnvale {

void ClickableObjectScript::Start() {
  if (!SceneObjectExtensionMethods::HasColliders(gameObject()))
    throw std::runtime_error("Clickable object <" + Name() + "> must have a collider.");
}

void ClickableObjectScript::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
  PointerDown.Raise();
  InputManager::ClickHandler::PointDown(&gameObject());
}

// ClickHandler::Click also writes a development-build line; the press and the release raise their
// scene-wide events without one.
void ClickableObjectScript::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  Clicked.Raise();
  InputManager::ClickHandler::Click(&gameObject());
}

void ClickableObjectScript::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
  PointerUp.Raise();
  InputManager::ClickHandler::PointUp(&gameObject());
}

}  // namespace Tarnvale
