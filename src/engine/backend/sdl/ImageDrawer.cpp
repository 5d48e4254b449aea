#include "engine/backend/sdl/ImageDrawer.h"

#include "engine/backend/sdl/ImageFill.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Sdl {

void ImageDrawer::Draw(Image& image, GeometryBatch& batch) {
  const Color color = image.DrawnColor();
  const RectTransform* rt = image.GetRectTransform();
  if (!rt || color.a <= 0) return;
  SDL_Texture* texture = nullptr;
  if (!image.sprite.empty()) {
    const TextureCache::Entry& entry = textures_.Get(image.sprite);
    if (!entry.texture) return;
    texture = entry.texture;
    // The sprite's own size is known once its picture is; keeping the aspect needs it.
    if (image.spriteSize.x <= 0 || image.spriteSize.y <= 0)
      image.spriteSize = {static_cast<float>(entry.width), static_cast<float>(entry.height)};
  }
  const Rect r = image.DrawnRect();
  if (r.width == 0 || r.height == 0) return;
  const Affine2 toCanvas = rt->LocalToCanvas();
  const std::vector<Vec2> uvs = ImageFill::Triangles(image);
  for (std::size_t i = 0; i + 2 < uvs.size(); i += 3) {
    Vec2 points[3], texels[3];
    for (std::size_t k = 0; k < 3; ++k) {
      const Vec2 uv = uvs[i + k];
      points[k] = toCanvas.Apply({r.x + uv.x * r.width, r.y + uv.y * r.height});
      texels[k] = {uv.x, 1 - uv.y};  // textures run top to bottom
    }
    if (texture)
      batch.Triangle(texture, points, texels, color);
    else
      batch.Triangle(points[0], points[1], points[2], color);
  }
}

}  // namespace Engine::Sdl
