/*
 * Raises onClick for a left click, provided the button's own flag and its canvas group both allow
 * it.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  onClick.Raise();
}

}  // namespace Engine
