/*
 * Sets up a complete software drawing stack for one picture, draws the canvases on black and saves
 * the result. Everything is local to the call, and the order of declaration matters: the session
 * comes first and is therefore destroyed last, after the window and what draws with its renderer.
 */
#include "engine/backend/sdl/SceneSnapshot.h"

#include <memory>

#include "engine/backend/sdl/CanvasRenderer.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/ResourceFiles.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlSession.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/TtfTextMeasurer.h"
#include "engine/backend/sdl/Window.h"
#include "engine/device/Screen.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine::Sdl {

void SceneSnapshot::SavePng(const std::string& file) {
  const SdlSession session(true, "");
  Window window(Window::Settings{
      .title = "", .width = Screen::Width(), .height = Screen::Height(), .fullscreen = false, .software = true});
  auto fonts = std::make_shared<FontLibrary>(FontFinder::DefaultFaces(), ResourceFiles::FontFile);
  TextureCache textures(window.Renderer(), ResourceFiles::SpriteFile);
  CanvasRenderer canvases(window.Renderer(), textures, *fonts);
  // The texts are laid out again as they are drawn, with the fonts that draw them.
  TextMeasurer::Use(std::make_shared<TtfTextMeasurer>(fonts));
  // Its destructor puts the default measurer back on every way out, also when drawing or saving
  // throws.
  struct DefaultMeasurerAfter {
    ~DefaultMeasurerAfter() { TextMeasurer::Use(nullptr); }
  } restore;
  canvases.DrawAll(window.PixelWidth(), window.PixelHeight(), Color::Black());
  Screenshot::SavePng(window.Renderer(), file);
}

}  // namespace Engine::Sdl
