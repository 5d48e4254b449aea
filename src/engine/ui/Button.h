// Button: a control that reports a click with onClick. A button that is not
// interactable, or lies in a non-interactable canvas group, ignores clicks. Other
// handlers on the same object (a clickable of the app) still hear the click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

class Button : public Component, public PointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  bool IsInteractable() const;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
