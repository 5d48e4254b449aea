// FigureDrawer: draws a Figure of a canvas from its current pose, so its animations
// play on the screen. The figure's space has its origin at the pivot of the figure's
// RectTransform, in the rectangle's units. Picture attachments are textured quads; shape
// attachments are filled polygons with their outlines. Every colour is the figure's
// drawn colour (with the canvas groups' alpha) times the slot's colour, and for shapes
// times their own fill or outline colour. For the software renderer shapes are drawn
// once into textures (ShapeRasterCache) and copied from there.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/ShapeRasterCache.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/figure/Figure.h"

namespace Engine::Sdl {

class FigureDrawer {
 public:
  // `shapes`: where shapes are kept drawn; none to draw them as triangles every frame.
  FigureDrawer(TextureCache& textures, ShapeRasterCache* shapes) : textures_(textures), shapes_(shapes) {}

  void Draw(const Figure& figure, GeometryBatch& batch);

 private:
  template <typename Place>
  bool DrawRaster(const Attachment& a, const Place& place, float pixelsPerUnit, Color fill, Color outline, Color tint,
                  ShapeRasterCache::Layers layers, const ShapeRasterCache::Mesh& mesh, GeometryBatch& batch);
  // What of a shape is left to draw as triangles.
  enum class Left : std::uint8_t { Nothing, Outline, Both };
  // A shape from the textures of ShapeRasterCache, as far as they hold it.
  template <typename Place>
  Left DrawShape(const Attachment& a, const Place& place, float pixelsPerUnit, Color color, Color fill, Color outline,
                 const ShapeRasterCache::Mesh& mesh, GeometryBatch& batch);

  TextureCache& textures_;
  ShapeRasterCache* shapes_;
  std::vector<AttachmentPlacement> placements_;  // kept to spare an allocation per figure
  std::vector<Vec2> points_;
  std::vector<Vec2> fill_, outline_;
};

}  // namespace Engine::Sdl
