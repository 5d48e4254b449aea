/*
 * Checks each frame for a release of button 0 and raises the event unless it fell inside the
 * object's rectangle.
 */
#include "input/ClickOutsideScript.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace Tarnvale {

void ClickOutsideScript::Start() { ownRect_ = GetComponent<Engine::RectTransform>(); }

void ClickOutsideScript::Update() {
  if (!Engine::Input::GetMouseButtonUp(0)) return;
  // Without a RectTransform every release counts as outside.
  if (ownRect_ && ownRect_->ContainsScreenPoint(Engine::Input::MousePosition())) return;
  ClickedOutside.Raise();
}

}  // namespace Tarnvale
