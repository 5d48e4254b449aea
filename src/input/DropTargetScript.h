// DropTargetScript: what a drag can end on. It reports a drop, and a dragged object
// coming over it or leaving it, through its own events (with the dragged object) and the
// input manager; a pointer passing over it without a drag is no concern of it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
class GameObject;
}

namespace Tarnvale {

class DropTargetScript : public Engine::Component,
                         public Engine::DropHandler,
                         public Engine::PointerEnterHandler,
                         public Engine::PointerExitHandler {
 public:
  // Each carries the dragged object.
  Engine::Event<Engine::GameObject*> Dropped;
  Engine::Event<Engine::GameObject*> DropAreaEntered;
  Engine::Event<Engine::GameObject*> DropAreaExited;

  void OnDrop(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  // An object that nothing of it takes hits could never take a drop: fail on the first frame.
  void Start() override;
};

}  // namespace Tarnvale
