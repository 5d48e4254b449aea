// DesktopApp: the desktop backend put together, for the app its AppSettings describe. It
// opens the display (or the offscreen driver), the window with its renderer and the audio
// device, installs the desktop platform whole into a fresh runtime (DesktopServices: the
// store, language, volume and headset bridge; and its own mixer, text measurer, flags and
// drawing), and runs the frame loop: window events become input, real frame times become
// ticks for Application::RunFrame, and the render phase draws every canvas and presents
// it; the window keeps the desktop's conventions (WindowConventions: its icon, its title
// in the user's language, F11, its size kept between runs). With a screenshot asked
// for, the frame drawn once its time has come is written to a PNG file and the app
// quits. The developer's taps and hold (PointerPlan) go into the input before each
// frame.
//
// Quitting: the loop runs until the quit is due (Platform::QuitDue), not merely asked
// for, so that what the app does as it hears of the quit (a last signal to the toy)
// plays out, with frames and the audio device going on, before anything is torn down.
//
// Platform flags: IsMobile is true when the audio device is open (the app sounds) and
// the run is not a preview; IsEditor is the preview run (--preview, or no audio device);
// IsDevelopmentBuild is a debug build or --development.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/AppSettings.h"
#include "engine/backend/sdl/AudioDevice.h"
#include "engine/backend/sdl/CanvasRenderer.h"
#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/FrameClock.h"
#include "engine/backend/sdl/InputTranslator.h"
#include "engine/backend/sdl/PointerPlan.h"
#include "engine/backend/sdl/SdlSession.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/Window.h"
#include "engine/backend/sdl/WindowConventions.h"
#include "engine/core/Time.h"

namespace Engine::Sdl {

class DesktopApp {
 public:
  // Throws NoDisplayError when there is no display, std::runtime_error when the window,
  // the renderer or the fonts cannot be had. Without settings the window has no title
  // and progress is kept in memory only.
  explicit DesktopApp(const DesktopOptions& options, const AppSettings& app = {});
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Loads the first scene. An unknown name throws.
  void Start(const std::string& scene);
  // Runs frames until the app quits; the exit code (1 when the screenshot failed).
  int Run();
  // One frame at the real time since the last one: window events, the frame loop (which
  // draws), then a wait for the next frame where vsync does not pace it, which a press
  // ends at once. False once the app is to quit.
  bool Step();
  // One frame of exactly `delta`, without waiting (benchmarks, tests); false once the
  // app is to quit.
  bool StepBy(Ticks delta);
  // Draws every canvas and presents the frame; the render phase of the frame loop.
  void DrawFrame();
  // Draws every canvas and reads the frame back, without presenting it (tests).
  SurfaceHandle CaptureFrame();

  Window& GetWindow() { return *window_; }
  CanvasRenderer& Canvases() { return *canvases_; }
  FontLibrary& Fonts() { return *fonts_; }
  // None when no audio device could be opened.
  AudioDevice* Audio() { return audio_.get(); }
  bool Offscreen() const { return session_->Offscreen(); }

  // The desktop program of `app`: parses the command line (the backend's options and the
  // app's), reports mistakes and a missing display on standard error, starts the app's
  // start scene unless the command line names another, and returns the process's exit
  // code (0; 1 when it cannot run; 2 for a wrong command line).
  static int Main(int argc, const char* const* argv, const AppSettings& app);

 private:
  void Draw();
  void HandleEvents();
  void HandleEvent(const SDL_Event& event);
  void UpdateScreenSize();
  void TakeScreenshotIfDue();
  bool ScreenshotDue() const;
  void RunFrame(Ticks delta);
  void Pace();

  DesktopOptions options_;
  std::function<std::optional<Ticks>()> screenshotFrom_;
  std::unique_ptr<SdlSession> session_;
  WindowConventions conventions_;
  std::unique_ptr<Window> window_;
  std::shared_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<CanvasRenderer> canvases_;
  std::unique_ptr<AudioDevice> audio_;
  InputTranslator input_;
  PointerPlan pointerPlan_;
  std::optional<FrameClock> clock_;
  std::uint64_t frameStart_ = 0;
  std::vector<SDL_Event> waited_;  // taken from the queue while waiting for a frame
  bool screenshotTaken_ = false;
  int exitCode_ = 0;
};

}  // namespace Engine::Sdl
