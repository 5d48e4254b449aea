// ShapeMesh: triangles for the shapes that figure attachments draw when they have no
// picture: the outline paths of rounded rectangles and ellipses, the fill of any simple
// polygon (convex or not, either winding) and a band of a given width along a closed
// path for outlines. Everything is in the attachment's own units; three points per
// triangle.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine::Sdl {

class ShapeMesh {
 public:
  // Segments of a full turn of a curve of this radius in pixels: enough that it looks
  // round, few enough for a hundred figures a frame.
  static int SegmentsFor(float radiusPixels);

  // Counter-clockwise path of a rectangle centred on the origin; corners rounded by
  // `radius` (clamped to half the shorter side) with `segments` steps per corner.
  static std::vector<Vec2> RectanglePath(float width, float height, float radius, int segments);
  // Counter-clockwise path of an ellipse centred on the origin.
  static std::vector<Vec2> EllipsePath(float width, float height, int segments);

  // The inside of a simple polygon, by ear clipping.
  static std::vector<Vec2> Fill(const std::vector<Vec2>& polygon);
  // The inside of a convex polygon, as a fan from its first corner (what rectangles and
  // ellipses need, without the cost of ear clipping).
  static std::vector<Vec2> FillConvex(const std::vector<Vec2>& polygon);
  // A band `width` wide centred on the closed path, with mitred corners (bevelled
  // where a corner is so sharp that the mitre would reach far out).
  static std::vector<Vec2> Outline(const std::vector<Vec2>& path, float width);

  // Signed area (positive counter-clockwise).
  static float SignedArea(const std::vector<Vec2>& polygon);
};

}  // namespace Engine::Sdl
