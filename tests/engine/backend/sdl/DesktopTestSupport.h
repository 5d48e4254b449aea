// Helpers of the desktop tests: a desktop app drawing offscreen, pixels of what it drew,
// and small PNG sprites written into a temporary asset root.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/backend/sdl/DesktopApp.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "support/EnvGuard.h"

namespace DesktopTest {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The pixel at (x, y) counted from the top-left corner of an RGBA32 surface.
inline Rgb PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  const std::uint8_t* p = row + x * 4;
  return {p[0], p[1], p[2]};
}

// Each channel within `tolerance` of the expected one (blending rounds differently on
// different renderers).
inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 3) {
  const bool ok = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                  std::abs(actual.b - expected.b) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  std::ostringstream message;
  message << actual << " is not within " << tolerance << " of " << expected;
  return ::testing::AssertionFailure() << message.str();
}

using TestSupport::EnvGuard;

inline Engine::Sdl::DesktopOptions OffscreenOptions(int width, int height) {
  Engine::Sdl::DesktopOptions options;
  options.width = width;
  options.height = height;
  options.offscreen = true;
  return options;
}

// Writes a PNG of `width` × `height` pixels: the top half in `top`, the bottom half in
// `bottom`, so a test can tell which way up it was drawn.
inline void WriteTwoTonePng(const std::filesystem::path& file, int width, int height, Rgb top, Rgb bottom) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
      const Rgb c = y < height / 2 ? top : bottom;
      p[0] = static_cast<std::uint8_t>(c.r);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b);
      p[3] = 255;
    }
  const int written = IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  ASSERT_EQ(written, 0) << IMG_GetError();
}

}  // namespace DesktopTest
