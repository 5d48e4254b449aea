/*
 * Drags a body indirectly: OnDrag moves only the spring's anchor, and the spring does the pulling.
 * Start needs a Rigidbody2D and a SpringJoint2D on the object and leaves the spring off until
 * OnBeginDrag.
 */
#include "input/Draggable2DPhysicsScript.h"

#include "engine/core/GameObject.h"
#include "input/WorldPointer.h"

namespace Tarnvale {

// The spring settings and the angular drag are copied here once, so later changes to those fields
// don't reach the components; rigidDrag is read anew at each drag start.
void Draggable2DPhysicsScript::Start() {
  AbstractDraggableScript::Start();
  rigidBody_ = GetComponent<Engine::Rigidbody2D>();
  springJoint_ = GetComponent<Engine::SpringJoint2D>();
  rigidBody_->linearDrag = 0;
  rigidBody_->angularDrag = rigidAngularDrag;
  springJoint_->distance = springDistance;
  springJoint_->dampingRatio = springDamping;
  springJoint_->frequency = springFrequency;
  // The drag decides where the spring pulls, not where the body happens to be.
  springJoint_->autoConfigureConnectedAnchor = false;
  // Keeps springDistance, set above, as the spring's length.
  springJoint_->autoConfigureDistance = false;
  springJoint_->enableCollision = true;
  springJoint_->SetEnabled(false);
}

void Draggable2DPhysicsScript::OnBeginDrag(Engine::PointerEventData& eventData) {
  AbstractDraggableScript::OnBeginDrag(eventData);
  springJoint_->SetEnabled(true);
  rigidBody_->linearDrag = rigidDrag;
}

void Draggable2DPhysicsScript::OnDrag(Engine::PointerEventData& eventData) {
  springJoint_->connectedAnchor = WorldPointer::ToWorld(eventData.position).XY();
}

void Draggable2DPhysicsScript::OnEndDrag(Engine::PointerEventData& eventData) {
  AbstractDraggableScript::OnEndDrag(eventData);
  springJoint_->SetEnabled(false);
  rigidBody_->linearDrag = 0;
}

}  // namespace Tarnvale
