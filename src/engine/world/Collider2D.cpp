/*
 * Works out which body carries a collider and tests points and bounds on its outline, taken to
 * world space at each call. Enabling and disabling enter it in the physics world and take it out.
 */
#include "engine/world/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Rigidbody2D.h"
#include "engine/world/WorldBox.h"
#include "engine/world/WorldTransform.h"

namespace Engine {

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  // The search starts at the collider's own object, and a disabled body is passed over in favour
  // of one further up.
  for (const GameObject* o = &gameObject(); o; o = o->Parent())
    for (Rigidbody2D* body : o->GetComponents<Rigidbody2D>())
      if (body->Enabled()) return body;
  return nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  std::vector<Vec2> world;
  for (Vec2 p : LocalOutline()) world.push_back(WorldTransform::TransformPoint(gameObject(), p).XY());
  return WorldBox::ConvexContains(world, worldPoint);
}

Bounds Collider2D::GetBounds() const {
  const std::vector<Vec2> outline = LocalOutline();
  if (outline.empty()) return {gameObject().WorldPosition(), {}};
  // Starting at the first corner keeps the world origin out of the box.
  Bounds b{WorldTransform::TransformPoint(gameObject(), outline.front()), {}};
  for (Vec2 p : outline) b.Encapsulate(WorldTransform::TransformPoint(gameObject(), p));
  return b;
}

void Collider2D::OnEnable() { Physics2D::Add(*this); }
void Collider2D::OnDisable() { Physics2D::Remove(*this); }

}  // namespace Engine
