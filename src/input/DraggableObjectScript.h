// DraggableObjectScript: an object that glides after the finger while dragged. It stops
// taking hits for the length of the drag, so that what lies beneath it can take the drop.
#pragma once

#include "engine/core/Object.h"
#include "input/AbstractDraggableScript.h"
#include "shell/SmoothMovementScript.h"

namespace Tarnvale {

class DraggableObjectScript : public AbstractDraggableScript {
 public:
  SmoothMovementScript* SmoothMovement() const { return smoothMovement_.Get(); }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  Engine::Ref<SmoothMovementScript> smoothMovement_;
};

}  // namespace Tarnvale
