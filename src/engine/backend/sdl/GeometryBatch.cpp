#include "engine/backend/sdl/GeometryBatch.h"

#include "engine/backend/sdl/BlendFill.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {

// The texture coordinates of a quad run the same way as its corners (no mirror), each
// side along one axis of the texture.
bool Straight(const Vec2 (&uvs)[4]) {
  return uvs[1].x > uvs[0].x && uvs[3].y < uvs[0].y && uvs[0].x == uvs[3].x && uvs[1].x == uvs[2].x &&
         uvs[0].y == uvs[1].y && uvs[2].y == uvs[3].y;
}

// Pixels are counted as the software renderer counts them: a position or a size in
// fractions of a pixel is cut to the whole pixel below (towards zero).
int WholePixels(float v) { return static_cast<int>(v + 1e-3f); }

}  // namespace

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

bool GeometryBatch::BlendOntoWindow(const SDL_FRect& target, SDL_Color color) {
  if (!pictures_ || SDL_GetRenderTarget(renderer_) || SDL_RenderIsClipEnabled(renderer_)) return false;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (!surface || viewport.x != 0 || viewport.y != 0 || scaleX != 1 || scaleY != 1) return false;
  // What is queued for the renderer goes onto the surface first, so the order stays.
  SDL_RenderFlush(renderer_);
  const SDL_Rect rect{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                      static_cast<int>(target.h)};
  return BlendFill::Fill(surface, rect, color);
}

bool GeometryBatch::DrawUpright(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint) {
  constexpr float kEpsilon = 1e-3f;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = space_.ToPixels(corners[i]);
  const bool upright = std::fabs(p[0].y - p[1].y) < kEpsilon && std::fabs(p[2].y - p[3].y) < kEpsilon &&
                       std::fabs(p[0].x - p[3].x) < kEpsilon && std::fabs(p[1].x - p[2].x) < kEpsilon &&
                       p[1].x > p[0].x && p[3].y < p[0].y;
  // The picture must run the same way (no mirror) and be cut on whole texels.
  if (!upright || !Straight(uvs)) return false;
  const SDL_FRect target{p[3].x, p[3].y, p[1].x - p[0].x, p[0].y - p[3].y};
  const SDL_Color color = ToSdlColor(tint);
  Flush();
  if (!texture && color.a < 255 && BlendOntoWindow(target, color)) {
  } else if (!texture) {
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
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, &source, &target);
  }
  ++drawCalls_;
  return true;
}

void GeometryBatch::CopyUpright(SDL_Texture* texture, const SDL_Rect& source, int left, int top, const SDL_Rect& core) {
  const auto copy = [&](const SDL_Rect& part, SDL_BlendMode blend) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_Rect target{left + part.x, top + part.y, part.w, part.h};
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderCopy(renderer_, texture, &part, &target);
  };
  SDL_Rect inner{};
  if (!SDL_IntersectRect(&source, &core, &inner)) {
    copy(source, SDL_BLENDMODE_BLEND);
    return;
  }
  // The opaque part is copied as it is; only the edges round it are blended.
  const int sourceBottom = source.y + source.h, innerBottom = inner.y + inner.h;
  copy({source.x, source.y, source.w, inner.y - source.y}, SDL_BLENDMODE_BLEND);
  copy({source.x, innerBottom, source.w, sourceBottom - innerBottom}, SDL_BLENDMODE_BLEND);
  copy({source.x, inner.y, inner.x - source.x, inner.h}, SDL_BLENDMODE_BLEND);
  copy({inner.x + inner.w, inner.y, source.x + source.w - inner.x - inner.w, inner.h}, SDL_BLENDMODE_BLEND);
  copy(inner, SDL_BLENDMODE_NONE);
}

bool GeometryBatch::CopyRectangle(SDL_Texture* texture, const PictureInfo& picture, const Vec2 (&corners)[4],
                                  const Vec2 (&uvs)[4], Color tint) {
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = space_.ToPixels(corners[i]);
  const float ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;  // along the bottom side
  const float fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;  // up the left side
  const float width = std::hypot(ex, ey), height = std::hypot(fx, fy);
  if (width < 1 || height < 1 || !Straight(uvs)) return false;
  // A rectangle, not mirrored (on the screen, y down, up the side is to the left of along it).
  const bool rectangle = std::fabs(ex * fx + ey * fy) <= 1e-3f * width * height &&
                         std::fabs(p[0].x + ex + fx - p[2].x) < 0.05f && std::fabs(p[0].y + ey + fy - p[2].y) < 0.05f &&
                         ex * fy - ey * fx < 0;
  if (!rectangle) return false;
  // A turned picture is left to the triangles, which cut its edges as sharply as the
  // rest of the screen's (a turned copy would smooth them).
  if (std::fabs(ey) > 1e-3f * width || ex <= 0) return false;
  const float u0 = uvs[3].x, u1 = uvs[1].x, v0 = uvs[3].y, v1 = uvs[1].y;
  // The size the whole picture has on the screen, of which the quad shows a part.
  const float fullWidth = width / (u1 - u0), fullHeight = height / (v1 - v0);

  const SDL_Color color = ToSdlColor(tint);
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_Texture* drawn = texture;
  SDL_Rect core = picture.core;
  bool baked = plain;
  if (SDL_Surface* pixels = picture.pixels) {
    const int fw = WholePixels(fullWidth), fh = WholePixels(fullHeight);
    if (fw != w || fh != h || !plain) {
      const auto copy = pictures_->Get(pixels, fw, fh, color);
      if (!copy) return false;
      drawn = copy->texture;
      w = copy->width;
      h = copy->height;
      core = copy->core;
      baked = true;
    }
  } else if (std::fabs(fullWidth - static_cast<float>(w)) > 0.75f ||
             std::fabs(fullHeight - static_cast<float>(h)) > 0.75f) {
    return false;  // a texture drawn at another size than its own
  }
  const int sx0 = static_cast<int>(std::lround(u0 * static_cast<float>(w)));
  const int sx1 = static_cast<int>(std::lround(u1 * static_cast<float>(w)));
  const int sy0 = static_cast<int>(std::lround(v0 * static_cast<float>(h)));
  const int sy1 = static_cast<int>(std::lround(v1 * static_cast<float>(h)));
  const SDL_Rect source{sx0, sy0, sx1 - sx0, sy1 - sy0};
  Flush();
  ++drawCalls_;
  if (source.w <= 0 || source.h <= 0) return true;
  if (baked) {
    SDL_SetTextureColorMod(drawn, 255, 255, 255);
    SDL_SetTextureAlphaMod(drawn, 255);
  } else {
    SDL_SetTextureColorMod(drawn, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(drawn, color.a);
  }
  // Placed by the whole picture's corner, so the parts of one picture meet exactly.
  const int left = WholePixels(p[3].x - u0 * static_cast<float>(w));
  const int top = WholePixels(p[3].y - v0 * static_cast<float>(h));
  // A tint that is not baked in lets everything below show through.
  CopyUpright(drawn, source, left, top, baked ? core : SDL_Rect{});
  return true;
}

void GeometryBatch::Quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint,
                         const PictureInfo& picture) {
  if (texture && pictures_ && CopyRectangle(texture, picture, corners, uvs, tint)) return;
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
