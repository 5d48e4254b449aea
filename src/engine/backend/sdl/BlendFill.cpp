#include "engine/backend/sdl/BlendFill.h"

#include <cstdint>

namespace Engine::Sdl {
namespace {

// a * b / 255, rounded as SDL's own blending rounds it.
inline std::uint32_t Mul(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t p = a * b;
  return (p + 1 + (p >> 8)) >> 8;
}

bool EightBitChannels(const SDL_PixelFormat* f) {
  const auto byteMask = [](std::uint32_t m) { return m == 0xff || m == 0xff00 || m == 0xff0000 || m == 0xff000000; };
  return f->BytesPerPixel == 4 && byteMask(f->Rmask) && byteMask(f->Gmask) && byteMask(f->Bmask);
}

}  // namespace

bool BlendFill::Fill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
  if (!surface || !EightBitChannels(surface->format)) return false;
  SDL_Rect clipped{};
  if (!SDL_IntersectRect(&rect, &surface->clip_rect, &clipped)) return true;
  const SDL_PixelFormat* f = surface->format;
  // Every byte of a pixel is blended alike: the colour's part, premultiplied, for each
  // channel's byte; an alpha byte, where there is one, goes towards full as SDL's does.
  std::uint32_t add[4] = {0, 0, 0, 0};
  const std::uint32_t inverse = 255u - color.a;
  const auto place = [&](std::uint32_t mask, std::uint32_t value) {
    for (int b = 0; b < 4; ++b)
      if (mask == 0xffu << (8 * b)) add[b] = value;
  };
  place(f->Rmask, Mul(color.r, color.a));
  place(f->Gmask, Mul(color.g, color.a));
  place(f->Bmask, Mul(color.b, color.a));
  place(f->Amask, color.a);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
    std::uint8_t* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + clipped.x * 4;
    const int bytes = clipped.w * 4;
    for (int i = 0; i < bytes; i += 4)
      for (int b = 0; b < 4; ++b) row[i + b] = static_cast<std::uint8_t>(Mul(inverse, row[i + b]) + add[b]);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

}  // namespace Engine::Sdl
