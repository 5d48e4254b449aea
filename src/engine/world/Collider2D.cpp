#include "engine/world/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/world/Rigidbody2D.h"
#include "engine/world/WorldBox.h"
#include "engine/world/WorldTransform.h"

namespace Engine {

Rigidbody2D* Collider2D::AttachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  std::vector<Vec2> world;
  for (Vec2 p : LocalOutline()) world.push_back(WorldTransform::TransformPoint(gameObject(), p).XY());
  return WorldBox::ConvexContains(world, worldPoint);
}

Bounds Collider2D::GetBounds() const {
  const std::vector<Vec2> outline = LocalOutline();
  if (outline.empty()) return {gameObject().WorldPosition(), {}};
  Bounds b{WorldTransform::TransformPoint(gameObject(), outline.front()), {}};
  for (Vec2 p : outline) b.Encapsulate(WorldTransform::TransformPoint(gameObject(), p));
  return b;
}

}  // namespace Engine
