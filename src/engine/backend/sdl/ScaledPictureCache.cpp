#include "engine/backend/sdl/ScaledPictureCache.h"

namespace Engine::Sdl {

void ScaledPictureCache::Tint(SDL_Surface* surface, SDL_Color tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = ((p >> 24) & 0xff) * tint.a / 255;
      const std::uint32_t r = ((p >> 16) & 0xff) * tint.r / 255;
      const std::uint32_t g = ((p >> 8) & 0xff) * tint.g / 255;
      const std::uint32_t b = (p & 0xff) * tint.b / 255;
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
}

SDL_Rect ScaledPictureCache::OpaqueCore(const SDL_Surface* surface) {
  const int w = surface->w, h = surface->h;
  if (w <= 0 || h <= 0) return {};
  const auto opaque = [&](int x, int y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    return (row[x] >> 24) == 0xff;
  };
  // The opaque run through the middle row, then as many rows above and below it as are
  // opaque all along that run.
  const int cx = w / 2, cy = h / 2;
  if (!opaque(cx, cy)) return {};
  int x0 = cx, x1 = cx + 1;
  while (x0 > 0 && opaque(x0 - 1, cy)) --x0;
  while (x1 < w && opaque(x1, cy)) ++x1;
  const auto rowOpaque = [&](int y) {
    for (int x = x0; x < x1; ++x)
      if (!opaque(x, y)) return false;
    return true;
  };
  int y0 = cy, y1 = cy + 1;
  while (y0 > 0 && rowOpaque(y0 - 1)) --y0;
  while (y1 < h && rowOpaque(y1)) ++y1;
  const SDL_Rect core{x0, y0, x1 - x0, y1 - y0};
  // A thin core (the middle of a disc) saves less than the extra copies cost.
  if (core.w * core.h * 4 < w * h) return {};
  return core;
}

std::optional<ScaledPictureCache::Picture> ScaledPictureCache::Get(SDL_Surface* source, int width, int height,
                                                                   SDL_Color tint) {
  if (!source || width <= 0 || height <= 0) return std::nullopt;
  const Key key{source, width, height, PackedColor(tint)};
  auto* entry = entries_.Find(key);
  // A copy that would be drawn once (the picture is fading or growing) is left to the
  // renderer, which makes it as fast as it would be made here.
  if (!entry && !entries_.Steady(key)) return std::nullopt;
  if (!entry) {
    SurfaceHandle scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled) return std::nullopt;
    // A plain copy of the pixels, alpha and all, not a blend onto the empty surface.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    const int stretched = width == source->w && height == source->h
                              ? SDL_BlitSurface(source, nullptr, scaled.get(), nullptr)
                              : SDL_SoftStretchLinear(source, nullptr, scaled.get(), nullptr);
    if (stretched != 0) return std::nullopt;
    Tint(scaled.get(), tint);
    RecentTextures<Key, KeyHash>::Entry made;
    made.texture.reset(SDL_CreateTextureFromSurface(renderer_, scaled.get()));
    if (!made.texture) return std::nullopt;
    made.width = width;
    made.height = height;
    made.core = OpaqueCore(scaled.get());
    made.runs = WindowBlend::Runs(scaled.get());
    made.pixels = std::move(scaled);
    entry = &entries_.Insert(key, std::move(made));
  }
  return Picture{entry->texture.get(), entry->pixels.get(), &entry->runs, entry->width, entry->height, entry->core};
}

}  // namespace Engine::Sdl
