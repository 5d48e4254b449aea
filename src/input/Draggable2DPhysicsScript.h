// Draggable2DPhysicsScript: a physics body that a spring pulls towards the finger while
// it is dragged; between drags the spring is off and the body moves freely.
#pragma once

#include "engine/core/Object.h"
#include "engine/world/Rigidbody2D.h"
#include "engine/world/SpringJoint2D.h"
#include "input/AbstractDraggableScript.h"

namespace Tarnvale {

class Draggable2DPhysicsScript : public AbstractDraggableScript {
 public:
  float springDistance = 0.01f;
  float springDamping = 1;
  float springFrequency = 2;
  // The body's linear drag while dragged (0 otherwise), and its angular drag.
  float rigidDrag = 10;
  float rigidAngularDrag = 1;

  Engine::Rigidbody2D* RigidBody() const { return rigidBody_.Get(); }
  Engine::SpringJoint2D* SpringJoint() const { return springJoint_.Get(); }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Rigidbody2D> rigidBody_;
  Engine::Ref<Engine::SpringJoint2D> springJoint_;
};

}  // namespace Tarnvale
