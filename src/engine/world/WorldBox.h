// WorldBox: shapes of an object's own space taken into world space, where turns and
// scales make a rectangle a four-cornered shape; their bounds, and whether a world point,
// seen along the view axis, lies on them.
#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/world/Bounds.h"

namespace Engine {

class GameObject;

class WorldBox {
 public:
  // Corners in world space: lower-left, upper-left, upper-right, lower-right of `local`.
  static std::array<Vec3, 4> Corners(const GameObject& object, Rect local);
  // The world box around the corners (flat: its depth is that of the object).
  static Bounds BoundsOf(const GameObject& object, Rect local);
  static bool Contains(const GameObject& object, Rect local, Vec2 worldPoint);
  // Whether a point lies on a convex polygon given in either winding (edges count; a
  // flat polygon covers nothing).
  static bool ConvexContains(std::span<const Vec2> polygon, Vec2 point);
};

}  // namespace Engine
