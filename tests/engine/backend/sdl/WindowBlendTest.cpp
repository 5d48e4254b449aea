// Pictures laid straight onto the window's surface show what SDL's own blits show:
// blended copies (tinted, faded, clipped, with and without the rows' runs), turned and
// stretched copies texel for texel, and two see-through layers of a shape merged into one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/ShapeRasterCache.h"
#include "engine/backend/sdl/WindowBlend.h"

namespace {

using Engine::Sdl::SurfaceHandle;
using Engine::Sdl::WindowBlend;

std::uint32_t& At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

SurfaceHandle Make(int w, int h, std::uint32_t format) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
}

// A picture with clear and opaque stretches in every row and see-through pixels between.
SurfaceHandle Picture(int w, int h, unsigned seed) {
  SurfaceHandle s = Make(w, h, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int band = (x + y / 3) % 12;
      const std::uint32_t alpha = band < 3 ? 0 : band < 8 ? 255 : random() % 256;
      At(s.get(), x, y) = alpha << 24 | (random() & 0xffffff);
    }
  return s;
}

SurfaceHandle Background(int w, int h, unsigned seed) {
  SurfaceHandle s = Make(w, h, SDL_PIXELFORMAT_RGB888);
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) At(s.get(), x, y) = 0xff000000u | (random() & 0xffffff);
  return s;
}

// The largest difference of a colour channel between two surfaces of one size.
int LargestDifference(SDL_Surface* a, SDL_Surface* b, std::string& where) {
  int largest = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      for (int shift : {0, 8, 16}) {
        const int d =
            std::abs(static_cast<int>((At(a, x, y) >> shift) & 0xff) - static_cast<int>((At(b, x, y) >> shift) & 0xff));
        if (d > largest) {
          largest = d;
          std::ostringstream out;
          out << "(" << x << ", " << y << ")";
          where = out.str();
        }
      }
  return largest;
}

struct CopyCase {
  const char* name;
  SDL_Color tint;
  bool runs;
  SDL_Rect part;
  int x, y;  // where the part's corner lands; partly off the target in some cases
};

TEST(WindowBlendTest, CopiesBlendAsSdlBlitsDo) {
  const CopyCase cases[] = {
      {"whole picture", {255, 255, 255, 255}, false, {0, 0, 90, 70}, 20, 15},
      {"with runs", {255, 255, 255, 255}, true, {0, 0, 90, 70}, 20, 15},
      {"a part, clipped at the edges", {255, 255, 255, 255}, true, {10, 5, 80, 60}, -7, 40},
      {"tinted and faded", {200, 120, 60, 150}, true, {0, 0, 90, 70}, 30, -9},
      {"faded only", {255, 255, 255, 90}, false, {5, 5, 60, 50}, 70, 50},
  };
  const SurfaceHandle picture = Picture(90, 70, 7);
  const WindowBlend::RowRuns runs = WindowBlend::Runs(picture.get());
  for (const CopyCase& c : cases) {
    SurfaceHandle fast = Background(120, 100, 3), sdl = Background(120, 100, 3);
    WindowBlend::Copy(fast.get(), picture.get(), c.part, c.x, c.y, c.tint, c.runs ? &runs : nullptr);
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(picture.get(), c.tint.r, c.tint.g, c.tint.b);
    SDL_SetSurfaceAlphaMod(picture.get(), c.tint.a);
    SDL_Rect to{c.x, c.y, c.part.w, c.part.h};
    SDL_Rect part = c.part;
    ASSERT_EQ(SDL_BlitSurface(picture.get(), &part, sdl.get(), &to), 0) << SDL_GetError();
    std::string where;
    // SDL's blitters round a blend's sums in their own ways: a step of one either way.
    EXPECT_LE(LargestDifference(fast.get(), sdl.get(), where), 2) << c.name << " at " << where;
  }
}

TEST(WindowBlendTest, RunsMarkTheClearEndsAndTheLongestOpaqueStretch) {
  SurfaceHandle s = Make(10, 2, SDL_PIXELFORMAT_ARGB8888);
  const std::uint32_t rows[2][10] = {{0, 0, 0x80, 0xff, 0xff, 0x40, 0xff, 0xff, 0xff, 0},
                                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 10; ++x) At(s.get(), x, y) = rows[y][x] << 24 | 0x123456;
  const WindowBlend::RowRuns runs = WindowBlend::Runs(s.get());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].from, 2);
  EXPECT_EQ(runs[0].to, 9);
  EXPECT_EQ(runs[0].opaqueFrom, 6);
  EXPECT_EQ(runs[0].opaqueTo, 9);
  EXPECT_EQ(runs[1].to - runs[1].from, 0);
}

// A quarter turn and a mirrored stretch land every texel exactly: what the corners
// given mean (which is the lower left) and the sampling at pixel centres.
TEST(WindowBlendTest, TurnedAndStretchedCopiesTakeTheNearestTexel) {
  const int w = 6, h = 4;
  SurfaceHandle picture = Make(w, h, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) At(picture.get(), x, y) = 0xff000000u | static_cast<std::uint32_t>(y * 16 + x);
  const SDL_FRect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};

  // Turned a quarter anticlockwise on the screen: the picture's bottom side runs up the
  // screen, so texel (x, y) lands at (y, w - 1 - x) from the corner (10, 10).
  SurfaceHandle turned = Background(30, 30, 1), expected = Background(30, 30, 1);
  const SDL_FPoint quarter[3] = {{10.0f + h, 10.0f + w}, {10.0f + h, 10}, {10, 10.0f + w}};
  WindowBlend::Parallelogram(turned.get(), picture.get(), whole, quarter, {255, 255, 255, 255});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) At(expected.get(), 10 + y, 10 + (w - 1 - x)) = At(picture.get(), x, y);
  std::string where;
  EXPECT_EQ(LargestDifference(turned.get(), expected.get(), where), 0) << "a quarter turn, at " << where;

  // Mirrored left to right and stretched twice: texel (x, y) covers a 2 x 2 block.
  SurfaceHandle mirrored = Background(30, 30, 1), stretched = Background(30, 30, 1);
  const SDL_FPoint mirror[3] = {{2.0f + 2 * w, 2.0f + 2 * h}, {2, 2.0f + 2 * h}, {2.0f + 2 * w, 2}};
  WindowBlend::Parallelogram(mirrored.get(), picture.get(), whole, mirror, {255, 255, 255, 255});
  for (int y = 0; y < 2 * h; ++y)
    for (int x = 0; x < 2 * w; ++x) At(stretched.get(), 2 + x, 2 + y) = At(picture.get(), w - 1 - x / 2, y / 2);
  EXPECT_EQ(LargestDifference(mirrored.get(), stretched.get(), where), 0) << "mirrored and stretched, at " << where;
}

// A see-through outline laid over a see-through fill, then the two blended onto the
// screen at once, shows what blending the fill and then the outline shows.
TEST(WindowBlendTest, TwoLayersMergedBlendAsOneAfterTheOther) {
  const int w = 64, h = 48;
  SurfaceHandle fill = Picture(w, h, 11), outline = Picture(w, h, 12);
  SurfaceHandle merged = Make(w, h, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(fill.get(), nullptr, merged.get(), nullptr);
  Engine::Sdl::ShapeRasterCache::LayOver(outline.get(), merged.get());

  SurfaceHandle once = Background(w, h, 5), inTurn = Background(w, h, 5);
  const SDL_Rect all{0, 0, w, h};
  WindowBlend::Copy(once.get(), merged.get(), all, 0, 0, {255, 255, 255, 255});
  WindowBlend::Copy(inTurn.get(), fill.get(), all, 0, 0, {255, 255, 255, 255});
  WindowBlend::Copy(inTurn.get(), outline.get(), all, 0, 0, {255, 255, 255, 255});
  std::string where;
  // The merged picture holds its colour in whole steps: a step or two either way.
  EXPECT_LE(LargestDifference(once.get(), inTurn.get(), where), 3) << "at " << where;
}

}  // namespace
