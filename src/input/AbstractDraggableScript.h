// AbstractDraggableScript: the base of everything the child can drag. It reports the
// start and the end of a drag through its own events and the input manager, and keeps
// whether a drag is on; each kind of draggable decides how it follows the pointer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

namespace Tarnvale {

class AbstractDraggableScript : public Engine::Component,
                                public Engine::BeginDragHandler,
                                public Engine::DragHandler,
                                public Engine::EndDragHandler {
 public:
  Engine::Event<> DragStarted;
  Engine::Event<> DragEnded;

  bool IsDragging() const { return isDragging_; }
  void SetIsDragging(bool dragging) { isDragging_ = dragging; }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override = 0;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  // An object that nothing of it takes hits could never be dragged: fail on the first frame.
  void Start() override;

 private:
  bool isDragging_ = false;
};

}  // namespace Tarnvale
