/*
 * Finds the world point under a screen point through the camera on the same object, then gathers
 * the 2D colliders and 3D boxes there whose depth the camera can see. They are ranked by distance
 * and appended to the caller's hits. Enabling and disabling the component enters it in the event
 * system and takes it out.
 */
#include "engine/world/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/world/BoxCollider3D.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Renderer.h"

namespace Engine {
namespace {

struct Candidate {
  GameObject* object;
  float distance;  // in front of the camera
};

// An object without a renderer ranks like one left at the default order, 0.
int SortingOrderOf(const GameObject& o) {
  const Renderer* r = o.GetComponent<Renderer>();
  return r ? r->sortingOrder : 0;
}

}  // namespace

void PhysicsRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const {
  const Camera* camera = GetComponent<Camera>();
  if (!camera || !camera->IsActiveAndEnabled()) return;
  const Vec3 eye = camera->gameObject().WorldPosition();
  const Vec2 point = camera->ScreenToWorldPoint(Vec3(screenPoint)).XY();
  const auto seen = [&](float distance) {
    return distance >= camera->nearClipPlane && distance <= camera->farClipPlane;
  };

  std::vector<Candidate> found;
  for (Collider2D* c : Physics2D::OverlapPointAll(point)) {
    const float distance = c->gameObject().WorldPosition().z - eye.z;
    if (seen(distance)) found.push_back({&c->gameObject(), distance});
  }
  for (BoxCollider3D* c : BoxCollider3D::EnabledColliders()) {
    if (!c->OverlapPoint(point)) continue;
    // A box from z 2 to 4 seen from z -10 is at distance 12; one whose front face is nearer than
    // the near plane drops out whole.
    const float distance = c->GetBounds().Min().z - eye.z;  // its face towards the camera
    if (seen(distance)) found.push_back({&c->gameObject(), distance});
  }
  // Farthest first, so the rank as depth grows towards the front; on a tie the later stays
  // in front.
  std::stable_sort(found.begin(), found.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance > b.distance; });
  // Distances 12, 5 and 9 get depths 0, 2 and 1 in that order. At equal distance a 3D box beats a
  // 2D collider, having been gathered later.
  for (std::size_t i = 0; i < found.size(); ++i)
    hits.push_back({found[i].object, SortingOrderOf(*found[i].object), static_cast<int>(i), this});
}

void PhysicsRaycaster::OnEnable() { EventSystem::AddRaycaster(this); }
void PhysicsRaycaster::OnDisable() { EventSystem::RemoveRaycaster(this); }

}  // namespace Engine
