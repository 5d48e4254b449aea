/*
 * Takes a local rectangle's corners through the object's transform, then either grows a box around
 * them or tests a point against the four-sided shape they form. The point test uses x and y alone.
 */
#include "engine/world/WorldBox.h"

#include "engine/world/WorldTransform.h"

namespace Engine {

// The corners go round the outline, so neighbours in the array share an edge; ConvexContains reads
// them that way.
std::array<Vec3, 4> WorldBox::Corners(const GameObject& object, Rect local) {
  const float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
  return {WorldTransform::TransformPoint(object, {x0, y0, 0}), WorldTransform::TransformPoint(object, {x0, y1, 0}),
          WorldTransform::TransformPoint(object, {x1, y1, 0}), WorldTransform::TransformPoint(object, {x1, y0, 0})};
}

Bounds WorldBox::BoundsOf(const GameObject& object, Rect local) {
  const auto corners = Corners(object, local);
  // Starts at a corner, as starting at the world origin would stretch the box to reach it.
  Bounds b{corners[0], {}};
  for (const Vec3& c : corners) b.Encapsulate(c);
  return b;
}

bool WorldBox::Contains(const GameObject& object, Rect local, Vec2 worldPoint) {
  const auto c = Corners(object, local);
  const std::array<Vec2, 4> polygon{c[0].XY(), c[1].XY(), c[2].XY(), c[3].XY()};
  return ConvexContains(polygon, worldPoint);
}

bool WorldBox::ConvexContains(std::span<const Vec2> polygon, Vec2 point) {
  const std::size_t n = polygon.size();
  if (n < 3) return false;
  // Sums twice the signed area. A shape scaled down to a single point has only zero-length edges,
  // and without the exit on 0 it would contain every point.
  float area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  if (area == 0) return false;
  // Inside a convex polygon the point lies on the same side of every edge; the small
  // tolerance lets a point that rounding puts just off an edge still count as on it.
  constexpr float kEdgeTolerance = 1e-5f;
  bool anyLeft = false, anyRight = false;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    const Vec2 edge = b - a, toPoint = point - a;
    const float cross = edge.x * toPoint.y - edge.y * toPoint.x;
    // The cross product is the edge's length times the point's distance from its line, so scaling
    // by the length makes the tolerance a distance, equal for long and short edges.
    const float tolerance = kEdgeTolerance * edge.Length();
    if (cross > tolerance) anyLeft = true;
    if (cross < -tolerance) anyRight = true;
  }
  return !(anyLeft && anyRight);
}

}  // namespace Engine
