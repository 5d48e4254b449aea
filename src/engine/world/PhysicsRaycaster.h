// PhysicsRaycaster: the pointer raycaster of the world, on the object of a Camera. It
// hits the enabled 2D colliders and 3D boxes under the pointer that lie between the
// camera's near and far planes. The screen-space UI is wholly in front of it; among its
// own hits a higher sorting order (of a renderer on the hit object) is in front, then
// the nearer one, then the one enabled later. Switching the component off stops pointer
// input to world objects.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerRaycaster.h"

namespace Engine {

class PhysicsRaycaster : public Component, public PointerRaycaster {
 public:
  int Priority() const override { return kWorldPriority; }
  bool Active() const override { return IsActiveAndEnabled(); }
  void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
