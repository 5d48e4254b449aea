#include "engine/backend/sdl/ImageDrawer.h"

#include "engine/backend/sdl/ImageFill.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Sdl {

void ImageDrawer::Draw(Image& image, GeometryBatch& batch) {
  const Color color = image.DrawnColor();
  const RectTransform* rt = image.GetRectTransform();
  if (!rt || color.a <= 0) return;
  SDL_Texture* texture = nullptr;
  SDL_Surface* pixels = nullptr;
  if (!image.sprite.empty()) {
    const TextureCache::Entry& entry = textures_.Get(image.sprite);
    if (!entry.texture) return;
    texture = entry.texture;
    pixels = entry.pixels;
    // The sprite's own size is known once its picture is; keeping the aspect needs it.
    if (image.spriteSize.x <= 0 || image.spriteSize.y <= 0)
      image.spriteSize = {static_cast<float>(entry.width), static_cast<float>(entry.height)};
  }
  const Rect r = image.DrawnRect();
  if (r.width == 0 || r.height == 0) return;
  const Affine2 toCanvas = rt->LocalToCanvas();
  auto place = [&](Vec2 uv) { return toCanvas.Apply({r.x + uv.x * r.width, r.y + uv.y * r.height}); };
  // Textures run top to bottom, the canvas bottom to top.
  auto texel = [](Vec2 uv) { return Vec2{uv.x, 1 - uv.y}; };

  // Whole parts of the picture are copied; only the part a radial fill cuts through is
  // drawn as triangles.
  const ImageFill::Pieces pieces = ImageFill::Split(image);
  for (const Rect& shown : pieces.rects) {
    const Vec2 uv[4] = {{shown.x, shown.y},
                        {shown.x + shown.width, shown.y},
                        {shown.x + shown.width, shown.y + shown.height},
                        {shown.x, shown.y + shown.height}};
    const Vec2 corners[4] = {place(uv[0]), place(uv[1]), place(uv[2]), place(uv[3])};
    const Vec2 texels[4] = {texel(uv[0]), texel(uv[1]), texel(uv[2]), texel(uv[3])};
    batch.Quad(texture, corners, texels, color, {.pixels = pixels});
  }
  const std::vector<Vec2>& uvs = pieces.triangles;
  for (std::size_t i = 0; i + 2 < uvs.size(); i += 3) {
    const Vec2 points[3] = {place(uvs[i]), place(uvs[i + 1]), place(uvs[i + 2])};
    const Vec2 texels[3] = {texel(uvs[i]), texel(uvs[i + 1]), texel(uvs[i + 2])};
    if (texture)
      batch.Triangle(texture, points, texels, color);
    else
      batch.Triangle(points[0], points[1], points[2], color);
  }
}

}  // namespace Engine::Sdl
