/*
 * Turns drag events into target positions for the SmoothMovementScript on the same object, which
 * does the moving. Colliders are off from OnBeginDrag to OnEndDrag.
 */
#include "input/DraggableObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "input/WorldPointer.h"
#include "shell/SceneObjectExtensionMethods.h"

namespace Tarnvale {

using Ext = SceneObjectExtensionMethods;

void DraggableObjectScript::Start() {
  AbstractDraggableScript::Start();
  smoothMovement_ = GetComponent<SmoothMovementScript>();
}

void DraggableObjectScript::OnBeginDrag(Engine::PointerEventData& eventData) {
  AbstractDraggableScript::OnBeginDrag(eventData);
  Ext::DisableColliders(gameObject());
}

void DraggableObjectScript::OnDrag(Engine::PointerEventData& eventData) {
  // A UI object takes the pointer's screen position as its target directly, with no camera
  // involved.
  if (Ext::IsUIObject(gameObject())) {
    smoothMovement_->SetTargetPosition(Engine::Vec3(eventData.position.x, eventData.position.y, 0));
    return;
  }
  Engine::Vec3 target = WorldPointer::ToWorld(eventData.position);
  // The drag must not change the object's depth: a pointer at (2, 3, -10) and a bounds centre at z
  // 5 give the target (2, 3, 5).
  target.z = Ext::GetPosition(gameObject(), Ext::BoundsPoint::Center).z;
  smoothMovement_->SetTargetPosition(target);
}

void DraggableObjectScript::OnEndDrag(Engine::PointerEventData& eventData) {
  AbstractDraggableScript::OnEndDrag(eventData);
  Ext::EnableColliders(gameObject());
}

}  // namespace Tarnvale
