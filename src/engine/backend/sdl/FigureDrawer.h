// FigureDrawer: draws a Figure of a canvas from its current pose, so its animations
// play on the screen. The figure's space has its origin at the pivot of the figure's
// RectTransform, in the rectangle's units. Picture attachments are textured quads; shape
// attachments are filled polygons with their outlines. Every colour is the figure's
// drawn colour (with the canvas groups' alpha) times the slot's colour, and for shapes
// times their own fill or outline colour.
#pragma once

#include <vector>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/figure/Figure.h"

namespace Engine::Sdl {

class FigureDrawer {
 public:
  explicit FigureDrawer(TextureCache& textures) : textures_(textures) {}

  void Draw(const Figure& figure, GeometryBatch& batch);

 private:
  TextureCache& textures_;
  std::vector<AttachmentPlacement> placements_;  // kept to spare an allocation per figure
  std::vector<Vec2> points_;
};

}  // namespace Engine::Sdl
