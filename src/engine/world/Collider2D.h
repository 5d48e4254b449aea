// Collider2D: the base of the 2D shapes that the physics world collides and that the
// world raycaster hits. A collider belongs to the Rigidbody2D on its object or on the
// nearest parent that has one, and moves with that body; without one it stands still
// where its object is. A trigger collides with nothing but reports what enters and
// leaves it. The component's enabled flag switches the shape on and off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Bounds.h"

namespace Engine {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Vec2 offset;
  bool isTrigger = false;

  // The body it moves with, or none.
  Rigidbody2D* AttachedRigidbody() const;
  // Its outline in its object's own space, corners in counter-clockwise order.
  virtual std::vector<Vec2> LocalOutline() const = 0;
  // Whether the world point lies on the shape (edges count).
  bool OverlapPoint(Vec2 worldPoint) const;
  Bounds GetBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
