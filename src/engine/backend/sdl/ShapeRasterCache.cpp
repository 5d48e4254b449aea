#include "engine/backend/sdl/ShapeRasterCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backend/sdl/ScaledPictureCache.h"

namespace Engine::Sdl {
namespace {

// Clear pixels round the shape, so its outermost pixels are smoothed like inner ones
// when the part is turned.
constexpr int kPad = 1;
// Larger than any screen: a shape beyond this is drawn as triangles straight away.
constexpr int kLargestSide = 8192;

std::uint32_t Packed(SDL_Color c) {
  return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
         static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

const ShapeRasterCache::Raster* ShapeRasterCache::Get(const Attachment& attachment, float scaleX, float scaleY,
                                                      SDL_Color fill, SDL_Color outline, const Mesh& mesh) {
  if (!(scaleX > 0) || !std::isfinite(scaleX) || !std::isfinite(scaleY) || std::fabs(scaleY) <= 0) return nullptr;
  const int stepsX = static_cast<int>(std::lround(std::log2(scaleX) * kScaleSteps));
  const int stepsY = static_cast<int>(std::lround(std::log2(std::fabs(scaleY)) * kScaleSteps));
  const Key key{&attachment, stepsX, stepsY, scaleY < 0, Packed(fill), Packed(outline)};
  if (auto* found = entries_.Find(key)) return found->texture ? &found->extra : nullptr;
  Entries::Entry made;
  const float sx = std::exp2(static_cast<float>(stepsX) / kScaleSteps);
  const float sy = std::copysign(std::exp2(static_cast<float>(stepsY) / kScaleSteps), scaleY);
  // A shape that cannot be drawn is remembered as such, so it is not tried every frame.
  if (!Draw(sx, sy, fill, outline, mesh, made)) made = {};
  const auto& entry =
      entries_.Steady(key) ? entries_.Insert(key, std::move(made)) : entries_.InsertForThisFrame(std::move(made));
  return entry.texture ? &entry.extra : nullptr;
}

bool ShapeRasterCache::Draw(float sx, float sy, SDL_Color fill, SDL_Color outline, const Mesh& mesh,
                            Entries::Entry& out) {
  fill_.clear();
  outline_.clear();
  mesh(fill_, outline_);
  if (fill_.empty() && outline_.empty()) return false;
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  for (const auto* points : {&fill_, &outline_})
    for (Vec2 q : *points) {
      minX = std::min(minX, q.x * sx);
      maxX = std::max(maxX, q.x * sx);
      minY = std::min(minY, q.y * sy);
      maxY = std::max(maxY, q.y * sy);
    }
  const int width = static_cast<int>(std::ceil(maxX - minX)) + 2 * kPad;
  const int height = static_cast<int>(std::ceil(maxY - minY)) + 2 * kPad;
  if (width > kLargestSide || height > kLargestSide) return false;
  // The texture's pixels, y down, from its upper-left corner.
  const float left = minX - kPad, top = maxY + kPad;

  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return false;
  // The clear pixels carry the colour drawn over them, so a see-through outline blended
  // over them keeps its colour instead of darkening towards black.
  const SDL_Color clear = outline_.empty() ? fill : outline;
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, clear.r, clear.g, clear.b, 0));
  std::unique_ptr<SDL_Renderer, RendererDeleter> raster(SDL_CreateSoftwareRenderer(surface.get()));
  if (!raster) return false;
  const auto draw = [&](const std::vector<Vec2>& points, SDL_Color color, SDL_BlendMode blend) {
    if (points.empty()) return;
    vertices_.clear();
    for (Vec2 q : points) vertices_.push_back(SDL_Vertex{{q.x * sx - left, top - q.y * sy}, color, {0, 0}});
    SDL_SetRenderDrawBlendMode(raster.get(), blend);
    SDL_RenderGeometry(raster.get(), nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  };
  // The fill is written as it is, alpha and all; the outline goes over it.
  draw(fill_, fill, SDL_BLENDMODE_NONE);
  draw(outline_, outline, outline.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFlush(raster.get());

  out.extra.core = ScaledPictureCache::OpaqueCore(surface.get());
  out.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!out.texture) return false;
  SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
  out.width = width;
  out.height = height;
  const float right = left + static_cast<float>(width), bottom = top - static_cast<float>(height);
  out.extra.texture = out.texture.get();
  out.extra.corners[0] = {left / sx, bottom / sy};
  out.extra.corners[1] = {right / sx, bottom / sy};
  out.extra.corners[2] = {right / sx, top / sy};
  out.extra.corners[3] = {left / sx, top / sy};
  return true;
}

}  // namespace Engine::Sdl
