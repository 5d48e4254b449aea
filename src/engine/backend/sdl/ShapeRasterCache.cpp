#include "engine/backend/sdl/ShapeRasterCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backend/sdl/ScaledPictureCache.h"
#include "engine/backend/sdl/WindowBlend.h"

namespace Engine::Sdl {
namespace {

// Clear pixels round the shape, so its outermost pixels are smoothed like inner ones
// when the part is turned.
constexpr int kPad = 1;
// Larger than any screen: a shape beyond this is drawn as triangles straight away.
constexpr int kLargestSide = 8192;

}  // namespace

float ShapeRasterCache::Reach(const Attachment& a) {
  float reach = 0;
  if (a.type == AttachmentType::Polygon) {
    for (Vec2 p : a.points) reach = std::max(reach, p.Length());
  } else {
    reach = 0.5f * std::hypot(a.width, a.height);
  }
  return reach + std::hypot(a.x, a.y) + std::max(0.0f, a.outlineWidth);
}

int ShapeRasterCache::ScaleSteps(float reachPixels) {
  // A step of scale moves a point `reachPixels` from the origin by reachPixels * ln 2 /
  // steps; a third of a pixel at most.
  int steps = 16;
  while (steps < kScaleSteps && static_cast<float>(steps) < 3 * 0.6931472f * reachPixels) steps *= 2;
  return steps;
}

void ShapeRasterCache::LayOver(const SDL_Surface* top, SDL_Surface* bottom) {
  for (int y = 0; y < bottom->h && y < top->h; ++y) {
    const auto* up =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(top->pixels) + y * top->pitch);
    auto* down = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(bottom->pixels) + y * bottom->pitch);
    for (int x = 0; x < bottom->w && x < top->w; ++x) {
      const std::uint32_t t = up[x], b = down[x];
      const std::uint32_t ta = t >> 24;
      if (ta == 0) continue;
      const std::uint32_t ba = b >> 24;
      if (ta == 255 || ba == 0) {
        down[x] = t;
        continue;
      }
      // Weights of the two colours, in 255 * 255ths: the upper layer's alpha, and the
      // lower's alpha in what the upper one lets through.
      const std::uint32_t wt = ta * 255, wb = ba * (255 - ta);
      const std::uint32_t total = wt + wb;  // the alpha of both, in 255 * 255ths
      const auto mix = [&](int shift) {
        const std::uint32_t ct = (t >> shift) & 0xff, cb = (b >> shift) & 0xff;
        return ((ct * wt + cb * wb + total / 2) / total) << shift;
      };
      const std::uint32_t alpha = (total + 127) / 255;
      down[x] = alpha << 24 | mix(16) | mix(8) | mix(0);
    }
  }
}

const ShapeRasterCache::Raster* ShapeRasterCache::Get(const Attachment& attachment, float scaleX, float scaleY,
                                                      float turn, SDL_Color fill, SDL_Color outline, Layers layers,
                                                      const Mesh& mesh) {
  if (!(scaleX > 0) || !std::isfinite(scaleX) || !std::isfinite(scaleY) || std::fabs(scaleY) <= 0 ||
      !std::isfinite(turn))
    return nullptr;
  const int perDoubling = ScaleSteps(Reach(attachment) * std::max(scaleX, std::fabs(scaleY)));
  const float steps = static_cast<float>(perDoubling);
  const int stepsX = static_cast<int>(std::lround(std::log2(scaleX) * steps));
  const int stepsY = static_cast<int>(std::lround(std::log2(std::fabs(scaleY)) * steps));
  constexpr double kTau = 6.283185307179586;
  int turnSteps = static_cast<int>(std::lround(turn / kTau * kTurnSteps)) % kTurnSteps;
  if (turnSteps < 0) turnSteps += kTurnSteps;
  const Key key{&attachment,       perDoubling,         stepsX, stepsY, turnSteps, scaleY < 0, layers,
                PackedColor(fill), PackedColor(outline)};
  if (auto* found = entries_.Find(key)) return found->texture ? &found->extra : nullptr;
  // A part that keeps turning would be drawn anew every frame: it is copied turned from
  // the upright texture instead, until it holds still.
  if (turnSteps != 0 && !entries_.Steady(key)) return Get(attachment, scaleX, scaleY, 0, fill, outline, layers, mesh);
  // A shape that changes every frame (it grows, say) is drawn as it comes, as triangles:
  // filling it into a texture first would cost that and the copy.
  if (turnSteps == 0 && !entries_.Steady(key)) return nullptr;
  Entries::Entry made;
  const float sx = std::exp2(static_cast<float>(stepsX) / steps);
  const float sy = std::copysign(std::exp2(static_cast<float>(stepsY) / steps), scaleY);
  // A shape that cannot be drawn is remembered as such, so it is not tried every frame.
  const double angle = kTau * turnSteps / kTurnSteps;
  if (!Draw(sx, sy, static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), fill, outline, layers,
            mesh, made))
    made = {};
  auto& entry = entries_.Insert(key, std::move(made));
  entry.extra.runs = &entry.runs;  // where the entry stays
  return entry.texture ? &entry.extra : nullptr;
}

bool ShapeRasterCache::Draw(float sx, float sy, float cs, float sn, SDL_Color fill, SDL_Color outline, Layers layers,
                            const Mesh& mesh, Entries::Entry& out) {
  // The attachment's units to the texture's (y up): scaled, then turned.
  const auto map = [&](Vec2 q) { return Vec2{q.x * sx * cs - q.y * sy * sn, q.x * sx * sn + q.y * sy * cs}; };
  fill_.clear();
  outline_.clear();
  mesh(fill_, outline_);
  if (layers == Layers::Fill) outline_.clear();
  if (layers == Layers::Outline) fill_.clear();
  if (fill_.empty() && outline_.empty()) return false;
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  for (const auto* points : {&fill_, &outline_})
    for (Vec2 q : *points) {
      const Vec2 m = map(q);
      minX = std::min(minX, m.x);
      maxX = std::max(maxX, m.x);
      minY = std::min(minY, m.y);
      maxY = std::max(maxY, m.y);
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
  const auto draw = [&](SDL_Surface* target, const std::vector<Vec2>& points, SDL_Color color, bool blend) {
    if (points.empty()) return;
    pixels_.clear();
    for (Vec2 q : points) {
      const Vec2 m = map(q);
      pixels_.push_back(SDL_FPoint{m.x - left, top - m.y});
    }
    WindowBlend::FillTriangles(target, pixels_, color, blend);
  };
  // The fill is written as it is, alpha and all; the outline goes over it.
  draw(surface.get(), fill_, fill, false);
  const bool layered = !outline_.empty() && outline.a < 255 && fill.a < 255;
  if (!layered) {
    draw(surface.get(), outline_, outline, true);
  } else {
    // A see-through outline over a see-through fill: blending it onto the fill's pixels
    // would weigh the fill's colour as if it covered them fully. The outline is drawn
    // alone (where its triangles overlap it blends over itself, as it does on the
    // screen) and laid over the fill by the rule for two see-through layers, so the
    // copy blended onto the screen once shows both as they would blend one by one.
    SurfaceHandle lines(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!lines) return false;
    SDL_FillRect(lines.get(), nullptr, SDL_MapRGBA(lines->format, outline.r, outline.g, outline.b, 0));
    draw(lines.get(), outline_, outline, true);
    LayOver(lines.get(), surface.get());
  }

  out.extra.core = ScaledPictureCache::OpaqueCore(surface.get());
  out.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!out.texture) return false;
  SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
  out.width = width;
  out.height = height;
  const float right = left + static_cast<float>(width), bottom = top - static_cast<float>(height);
  out.extra.texture = out.texture.get();
  out.runs = WindowBlend::Runs(surface.get());
  out.pixels = std::move(surface);
  out.extra.pixels = out.pixels.get();
  // The texture's corners back in the attachment's units: turned back, then unscaled.
  const auto unmap = [&](float x, float y) { return Vec2{(x * cs + y * sn) / sx, (-x * sn + y * cs) / sy}; };
  out.extra.corners[0] = unmap(left, bottom);
  out.extra.corners[1] = unmap(right, bottom);
  out.extra.corners[2] = unmap(right, top);
  out.extra.corners[3] = unmap(left, top);
  return true;
}

}  // namespace Engine::Sdl
