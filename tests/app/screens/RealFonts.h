// The desktop app's text measurer with its real fonts, made once for the test program
// (inside its SDL session) and installed where a test needs it.
#pragma once

#include <memory>

#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/ResourceFiles.h"
#include "engine/backend/sdl/TtfTextMeasurer.h"
#include "engine/ui/TextMeasurer.h"

namespace ScreensTest {

inline std::shared_ptr<Engine::Sdl::TtfTextMeasurer>& Measurer() {
  static std::shared_ptr<Engine::Sdl::TtfTextMeasurer> measurer;
  return measurer;
}

// Installs the measurer until the next reset of the runtime.
inline void UseRealFonts() {
  if (!Measurer())
    Measurer() = std::make_shared<Engine::Sdl::TtfTextMeasurer>(std::make_shared<Engine::Sdl::FontLibrary>(
        Engine::Sdl::FontFinder::DefaultFaces(), Engine::Sdl::ResourceFiles::FontFile));
  Engine::TextMeasurer::Use(Measurer());
}

// Before the SDL session ends: the fonts are closed while the font library still runs.
inline void ReleaseFonts() {
  Engine::TextMeasurer::Use(nullptr);
  Measurer().reset();
}

}  // namespace ScreensTest
