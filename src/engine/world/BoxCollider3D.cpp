/*
 * Keeps a list of the enabled boxes in the order they were enabled, and answers point and bounds
 * queries from the box's x/y face.
 */
#include "engine/world/BoxCollider3D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/world/WorldBox.h"

namespace Engine {
namespace {

struct State {
  std::vector<Ref<BoxCollider3D>> enabled;
};

State& S() { return Statics::Resettable<State>(); }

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
  // The face is flat, so depth is added here: center.z 1, size.z 4 and a world scale of 2 move the
  // centre by 2 and give a half depth of 4.
  b.center.z += center.z * gameObject().WorldScale().z;
  b.extents.z = depth;
  return b;
}

std::vector<BoxCollider3D*> BoxCollider3D::EnabledColliders() {
  std::vector<BoxCollider3D*> out;
  for (const Ref<BoxCollider3D>& r : S().enabled)
    if (BoxCollider3D* c = r.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
  return out;
}

void BoxCollider3D::OnEnable() { S().enabled.emplace_back(this); }

void BoxCollider3D::OnDisable() {
  // Sweeps out references to boxes that are already gone along with this one.
  std::erase_if(S().enabled, [this](const Ref<BoxCollider3D>& r) { return !r || r.Get() == this; });
}

}  // namespace Engine
