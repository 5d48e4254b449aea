// ImageDrawer: draws an Image of a canvas: its sprite (or, without one, a plain
// rectangle) in its colour times the alphas of the canvas groups above it, placed,
// turned and scaled as its RectTransform says and cut to its fill.
#pragma once

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/ui/Image.h"

namespace Engine::Sdl {

class ImageDrawer {
 public:
  explicit ImageDrawer(TextureCache& textures) : textures_(textures) {}

  void Draw(Image& image, GeometryBatch& batch);

 private:
  TextureCache& textures_;
};

}  // namespace Engine::Sdl
