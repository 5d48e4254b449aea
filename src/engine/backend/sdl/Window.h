// Window: the app's window and its renderer. The renderer is accelerated with vsync
// where the system offers it and SDL's software renderer otherwise (always when
// drawing offscreen, so pictures taken there are the same on every machine). Sizes are
// in pixels of the drawable area, which on a high-density screen is larger than the
// window's size in points.
//
// Full screen is the desktop's size (no change of video mode), toggled at will; the
// window's own size is remembered across it, and across being maximized, so that the
// size kept for the next run is the one the user gave the window.
#pragma once

#include <filesystem>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Math.h"

namespace Engine::Sdl {

class Window {
 public:
  struct Settings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool software = false;  // the software renderer, without vsync
  };

  // Throws std::runtime_error naming what SDL could not make.
  explicit Window(const Settings& settings);

  SDL_Window* Handle() const { return window_.get(); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }
  const std::string& RendererName() const { return rendererName_; }
  // True when presenting waits for the display's refresh.
  bool HasVsync() const { return vsync_; }
  bool IsSoftware() const { return software_; }
  // The refresh rate of the window's display; 60 when the display does not say.
  int RefreshRate() const;

  int PixelWidth() const;
  int PixelHeight() const;
  // Drawable pixels per window point, to place mouse and window coordinates in pixels.
  Vec2 PixelsPerPoint() const;

  void Clear(Color color);
  void Present();

  void SetTitle(const std::string& title);
  // The picture the desktop shows for the window; false (and the window as it was) when
  // the PNG cannot be read.
  bool SetIcon(const std::filesystem::path& png);

  bool IsFullscreen() const;
  void ToggleFullscreen();
  // The window's size in points when it is neither full screen nor maximized: now, or
  // when it last was. Call NoteSize whenever the window's size changes.
  int WindowedWidth() const { return windowedWidth_; }
  int WindowedHeight() const { return windowedHeight_; }
  void NoteSize();

 private:
  WindowHandle window_;
  RendererHandle renderer_;
  std::string rendererName_;
  bool vsync_ = false;
  bool software_ = false;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
};

}  // namespace Engine::Sdl
