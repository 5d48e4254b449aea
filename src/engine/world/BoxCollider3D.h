// BoxCollider3D: a box of `size` centred at `center` in its object's space. The world is
// seen along its depth axis, so the world raycaster hits the box wherever its outline
// lies under the pointer; the enabled flag switches it on and off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Bounds.h"

namespace Engine {

class BoxCollider3D : public Component {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};

  // Whether the box covers the world point seen along the view axis.
  bool OverlapPoint(Vec2 worldPoint) const;
  Bounds GetBounds() const;

  // Enabled boxes of active objects, in the order they were enabled.
  static std::vector<BoxCollider3D*> EnabledColliders();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
