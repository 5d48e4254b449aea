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

bool GeometryBatch::DrawUpright(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint) {
  constexpr float kEpsilon = 1e-3f;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = space_.ToPixels(corners[i]);
  const bool upright = std::fabs(p[0].y - p[1].y) < kEpsilon && std::fabs(p[2].y - p[3].y) < kEpsilon &&
                       std::fabs(p[0].x - p[3].x) < kEpsilon && std::fabs(p[1].x - p[2].x) < kEpsilon &&
                       p[1].x > p[0].x && p[3].y < p[0].y;
  // The picture must run the same way (no mirror) and be cut on whole texels.
  const bool straight = uvs[1].x > uvs[0].x && uvs[3].y < uvs[0].y && uvs[0].x == uvs[3].x && uvs[1].x == uvs[2].x &&
                        uvs[0].y == uvs[1].y && uvs[2].y == uvs[3].y;
  if (!upright || !straight) return false;
  const SDL_FRect target{p[3].x, p[3].y, p[1].x - p[0].x, p[0].y - p[3].y};
  const SDL_Color color = ToSdlColor(tint);
  Flush();
  if (!texture) {
    // An opaque fill replaces what is below: no blending to pay for.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect source{static_cast<int>(std::lround(uvs[3].x * static_cast<float>(w))),
                          static_cast<int>(std::lround(uvs[3].y * static_cast<float>(h))),
                          static_cast<int>(std::lround((uvs[1].x - uvs[3].x) * static_cast<float>(w))),
                          static_cast<int>(std::lround((uvs[1].y - uvs[3].y) * static_cast<float>(h)))};
    if (source.w <= 0 || source.h <= 0) return true;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer_, texture, &source, &target);
  }
  ++drawCalls_;
  return true;
}

void GeometryBatch::Quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint) {
  if (DrawUpright(texture, corners, uvs, tint)) return;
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
