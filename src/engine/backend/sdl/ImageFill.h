// ImageFill: the part of an image that its fill shows, as triangles in the unit square
// of the drawn rectangle (0..1 across, y up). Horizontal and vertical fills cut the
// square; a radial fill is a fan from the centre sweeping fillAmount of the full turn
// from the fill origin, so the loading rings grow as Image::FillCovers says.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace Engine::Sdl {

class ImageFill {
 public:
  // What a fill shows, split into rectangles (drawn as plain copies of the picture)
  // and triangles for the rest: a radial fill shows each quarter of the square it has
  // swept past whole, and only the quarter its edge is in needs triangles.
  struct Pieces {
    std::vector<Rect> rects;
    std::vector<Vec2> triangles;  // three points per triangle
  };
  static Pieces Split(const Image& image);
  // Three points per triangle; empty when nothing is shown.
  static std::vector<Vec2> Triangles(const Image& image);
  // The part shown when it is a rectangle (any fill but a partial radial one), in the
  // unit square; an empty rectangle when nothing is shown.
  static std::optional<Rect> ShownRect(const Image& image);
};

}  // namespace Engine::Sdl
