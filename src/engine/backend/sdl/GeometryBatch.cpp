#include "engine/backend/sdl/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

SDL_Color ToSdlColor(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void GeometryBatch::Use(SDL_Texture* texture) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
}

void GeometryBatch::Add(Vec2 p, Vec2 uv, SDL_Color color) {
  vertices_.push_back(SDL_Vertex{space_.ToPixels(p), color, SDL_FPoint{uv.x, uv.y}});
}

void GeometryBatch::Triangle(SDL_Texture* texture, const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color tint) {
  Use(texture);
  const SDL_Color color = ToSdlColor(tint);
  for (int i = 0; i < 3; ++i) Add(points[i], uvs[i], color);
}

void GeometryBatch::Triangle(Vec2 a, Vec2 b, Vec2 c, Color tint) {
  Use(nullptr);
  const SDL_Color color = ToSdlColor(tint);
  Add(a, {}, color);
  Add(b, {}, color);
  Add(c, {}, color);
}

void GeometryBatch::Quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint) {
  Use(texture);
  const SDL_Color color = ToSdlColor(tint);
  for (int i : {0, 1, 2, 0, 2, 3}) Add(corners[i], uvs[i], color);
}

void GeometryBatch::Triangles(const std::vector<Vec2>& points, Color tint) {
  Use(nullptr);
  const SDL_Color color = ToSdlColor(tint);
  for (Vec2 p : points) Add(p, {}, color);
}

void GeometryBatch::Flush() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
  ++drawCalls_;
}

}  // namespace Engine::Sdl
