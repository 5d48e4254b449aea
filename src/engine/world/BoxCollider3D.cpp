#include "engine/world/BoxCollider3D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/world/WorldBox.h"

namespace Engine {
namespace {

Rect FaceOf(const BoxCollider3D& box) {
  return {box.center.x - box.size.x / 2, box.center.y - box.size.y / 2, box.size.x, box.size.y};
}

}  // namespace

bool BoxCollider3D::OverlapPoint(Vec2 worldPoint) const {
  return WorldBox::Contains(gameObject(), FaceOf(*this), worldPoint);
}

Bounds BoxCollider3D::GetBounds() const {
  Bounds b = WorldBox::BoundsOf(gameObject(), FaceOf(*this));
  const float depth = std::abs(size.z * gameObject().WorldScale().z) / 2;
  b.center.z += center.z * gameObject().WorldScale().z;
  b.extents.z = depth;
  return b;
}

}  // namespace Engine
