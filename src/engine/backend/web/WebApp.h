// WebApp: the app as a web page, built with Emscripten on the desktop's SDL2 drawing,
// sound and input (backend/sdl: Window, CanvasRenderer, AudioDevice, InputTranslator)
// and installing the page's own platform whole: the progress store in a folder kept in
// IndexedDB, the browser's language, a volume service and a headset bridge that cannot
// read (WebDevice), the assets packed into the page (/assets, then /generated) and the
// fonts packed with them (/fonts).
//
// The page: the canvas fills the browser's window (the page's CSS), drawn at the
// device's pixel ratio, so it is sharp on a high-density screen; touches are fingers.
// The browser's event loop runs the frames (requestAnimationFrame), one frame each time
// at the real time since the last.
//
// Sound: without threads the audio callback runs on the page's main thread, between
// frames, when the browser asks for the next buffer. The buffer is kAudioBufferFrames
// long, so that a frame that takes 100 ms (a scene being built, a garbage collection of
// the browser's) still finds the next buffer filled and a signal is never cut. The page
// resumes the audio context on the first tap, click or key (web/page.js).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/AppSettings.h"
#include "engine/backend/sdl/AudioDevice.h"
#include "engine/backend/sdl/CanvasRenderer.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/FrameClock.h"
#include "engine/backend/sdl/InputTranslator.h"
#include "engine/backend/sdl/SdlSession.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/Window.h"

namespace Engine::Web {

class WebApp {
 public:
  // 16384 frames at 48 kHz: 341 ms, the longest the browser's audio node takes (a power
  // of two). Half of it (8192, 171 ms) still let a 100 ms hold-up starve a buffer now and
  // then where the frames themselves take 50 to 100 ms (a slow device, software drawing);
  // the price is that a press sounds about a third of a second later.
  static constexpr int kAudioBufferFrames = 16384;
  // Where the page keeps what lasts between visits, and where it packs the fonts.
  static constexpr const char* kKeptFolder = "/kept";
  static constexpr const char* kFontFolder = "/fonts";

  // Throws std::runtime_error when the canvas or the fonts cannot be had.
  explicit WebApp(const Sdl::AppSettings& app);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // Loads the first scene. An unknown name throws.
  void Start(const std::string& scene);
  // One frame at the real time since the last one.
  void Frame();

  // The page's program: mounts the kept folder, and once its contents are in, makes the
  // app, starts the scene named in the address (?scene=NAME) or the app's start scene,
  // and hands the frames to the browser. `beforeStart` runs after the platform is
  // installed and before the first scene (the app decodes its signal clips there).
  static void Main(const Sdl::AppSettings& app, void (*beforeStart)());

 private:
  void HandleEvents();
  void UpdateScreenSize();
  void DrawFrame();

  std::unique_ptr<Sdl::SdlSession> session_;
  std::unique_ptr<Sdl::Window> window_;
  std::shared_ptr<Sdl::FontLibrary> fonts_;
  std::unique_ptr<Sdl::TextureCache> textures_;
  std::unique_ptr<Sdl::CanvasRenderer> canvases_;
  std::unique_ptr<Sdl::AudioDevice> audio_;
  Sdl::InputTranslator input_;
  std::optional<Sdl::FrameClock> clock_;
};

}  // namespace Engine::Web
