#include "engine/backend/sdl/DesktopApp.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/PlatformServices.h"
#include "engine/backend/sdl/DesktopServices.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/ResourceFiles.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/TtfTextMeasurer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"

namespace Engine::Sdl {
namespace {

// Frames per second where vsync does not pace the loop.
constexpr int kUnpacedRate = 60;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

DesktopApp::DesktopApp(const DesktopOptions& options, const AppSettings& app)
    : options_(options),
      screenshotFrom_(app.screenshotFrom),
      session_(std::make_unique<SdlSession>(options.offscreen, app.title, app.desktopId)),
      conventions_(options, app, session_->Offscreen()),
      pointerPlan_(options.taps, options.hold) {
  Application::Reset();

  window_ = std::make_unique<Window>(Window::Settings{.title = app.title,
                                                      .width = conventions_.OpeningSize().width,
                                                      .height = conventions_.OpeningSize().height,
                                                      .fullscreen = options.fullscreen,
                                                      .software = session_->Offscreen()});
  UpdateScreenSize();

  fonts_ = std::make_shared<FontLibrary>(FontFinder::DefaultFaces(), ResourceFiles::FontFile);
  textures_ = std::make_unique<TextureCache>(window_->Renderer(), ResourceFiles::SpriteFile, window_->IsSoftware());
  canvases_ = std::make_unique<CanvasRenderer>(window_->Renderer(), *textures_, *fonts_, window_->IsSoftware());

  // Previews sound too (music, effects); only the signals are written to the log.
  std::string audioError;
  audio_ = AudioDevice::Open(audioError);
  if (!audio_) Log::Write("Audio: no device could be opened (" + audioError + "); nothing sounds");

  DesktopServices::Install(app,
                           PlatformServices{.flags = Platform::Flags{.mobile = audio_ != nullptr && !options.preview,
                                                                     .editor = options.preview || audio_ == nullptr,
                                                                     .development = kDebugBuild || options.development},
                                            .mixer = audio_ ? audio_->Mixer() : nullptr,
                                            .textMeasurer = std::make_shared<TtfTextMeasurer>(fonts_),
                                            .render = [this] { DrawFrame(); }});
  conventions_.Dress(*window_, app);
}

DesktopApp::~DesktopApp() {
  // Scene objects go first (their sources stop their voices) with the services, the
  // drawing among them, then the device that plays the mixer, then the fonts and
  // textures, then SDL itself.
  conventions_.Keep(*window_);
  Application::Reset();
  audio_.reset();
}

void DesktopApp::Start(const std::string& scene) { Scenes::LoadScene(scene); }

void DesktopApp::UpdateScreenSize() {
  const int w = window_->PixelWidth(), h = window_->PixelHeight();
  Screen::SetSize(w, h);
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_->Handle()), &dpi, nullptr, nullptr) == 0 && dpi > 0)
    Screen::SetDpi(dpi * window_->PixelsPerPoint().x);
  input_.SetWindowGeometry(w, h, window_->PixelsPerPoint());
}

namespace {

// What the child does to the app, as opposed to moving the pointer over it: worth
// starting a frame for at once.
bool IsPress(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_QUIT:
      return true;
    default:
      return false;
  }
}

}  // namespace

void DesktopApp::HandleEvents() {
  // Events the wait for this frame took from the queue come first, in their order.
  std::vector<SDL_Event> waited;
  waited.swap(waited_);
  for (const SDL_Event& event : waited) HandleEvent(event);
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void DesktopApp::HandleEvent(const SDL_Event& event) {
  // The window may have been given new pixels (a new size, shown again): the next frame
  // is drawn whole rather than over what it held.
  if (event.type == SDL_WINDOWEVENT) canvases_->RedrawWhole();
  if (conventions_.HandleEvent(event, *window_)) return;
  switch (input_.Translate(event)) {
    case InputTranslator::Outcome::Quit:
      Platform::Quit();
      break;
    case InputTranslator::Outcome::Resized:
      UpdateScreenSize();
      break;
    case InputTranslator::Outcome::None:
      break;
  }
}

void DesktopApp::Draw() { canvases_->DrawAll(window_->PixelWidth(), window_->PixelHeight(), Color::Black()); }

void DesktopApp::DrawFrame() {
  Draw();
  TakeScreenshotIfDue();
  window_->Present();
}

SurfaceHandle DesktopApp::CaptureFrame() {
  Draw();
  return Screenshot::Read(window_->Renderer());
}

bool DesktopApp::ScreenshotDue() const {
  // A held button is shown as it looks some time into the press.
  Ticks from = 0;
  if (pointerPlan_.HasHold()) {
    if (!pointerPlan_.HeldSince()) return false;
    from = *pointerPlan_.HeldSince();
  }
  if (screenshotFrom_) {
    const std::optional<Ticks> marked = screenshotFrom_();
    if (!marked) return false;
    from = std::max(from, *marked);
  }
  // Compared in ticks, so "--after 0.5" is due on the frame that reaches half a second.
  return Time::NowTicks() >= from + SecondsToTicks(options_.screenshotAfter);
}

void DesktopApp::TakeScreenshotIfDue() {
  if (options_.screenshot.empty() || screenshotTaken_ || !ScreenshotDue()) return;
  screenshotTaken_ = true;
  try {
    Screenshot::SavePng(window_->Renderer(), options_.screenshot);
    Log::Write("Screenshot written to " + options_.screenshot);
  } catch (const std::exception& e) {
    Log::Write(e.what());
    exitCode_ = 1;
  }
  Platform::Quit();
}

void DesktopApp::Pace() {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const int rate = window_->HasVsync() ? window_->RefreshRate() : kUnpacedRate;
  const std::uint64_t period = frequency / static_cast<std::uint64_t>(rate);
  const std::uint64_t now = SDL_GetPerformanceCounter();
  std::uint64_t due = frameStart_ + period;
  // A vsync that does not wait (a hidden window, some compositors) would let the loop
  // spin: a frame done in less than half the refresh is held back like an unpaced one,
  // to a little before the refresh so a real vsync is not missed.
  if (window_->HasVsync()) due = now - frameStart_ < period / 2 ? due - frequency / 1000 : 0;
  // The wait ends early for a press, so what it starts (a sound) does not wait for the
  // frame's time to come round: the next frame begins at once and handles it.
  for (std::uint64_t t = now; t < due; t = SDL_GetPerformanceCounter()) {
    const int ms = static_cast<int>(std::max<std::uint64_t>((due - t) * 1000 / frequency, 1));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, ms) == 0) continue;
    waited_.push_back(event);
    if (IsPress(event)) break;
  }
  frameStart_ = SDL_GetPerformanceCounter();
}

bool DesktopApp::Step() {
  if (!clock_) {
    clock_.emplace(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
    frameStart_ = SDL_GetPerformanceCounter();
  }
  HandleEvents();
  if (Platform::QuitDue()) return false;
  RunFrame(clock_->Next(SDL_GetPerformanceCounter()));
  Pace();
  return !Platform::QuitDue();
}

bool DesktopApp::StepBy(Ticks delta) {
  HandleEvents();
  if (Platform::QuitDue()) return false;
  RunFrame(delta);
  return !Platform::QuitDue();
}

void DesktopApp::RunFrame(Ticks delta) {
  pointerPlan_.BeforeFrame();
  Application::RunFrame(delta);
  pointerPlan_.AfterFrame();
  if (audio_) {
    audio_->Mixer()->Collect();
    audio_->FallBackIfLate();
  }
}

int DesktopApp::Run() {
  while (Step()) {
  }
  return exitCode_;
}

int DesktopApp::Main(int argc, const char* const* argv, const AppSettings& app) {
  const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : app.title;
  const DesktopOptions::Result parsed = DesktopOptions::Parse(argc, argv, app.options);
  if (parsed.error) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", program.c_str(), parsed.error->c_str(),
                 program.c_str());
    return 2;
  }
  const DesktopOptions& options = parsed.options;
  if (options.help) {
    std::fputs(DesktopOptions::HelpText(program, app).c_str(), stdout);
    return 0;
  }
  const std::string scene = options.scene.empty() ? app.startScene : options.scene;
  if (!Scenes::IsRegistered(scene)) {
    std::fprintf(stderr, "%s: there is no scene called '%s'.\n", program.c_str(), scene.c_str());
    return 2;
  }

  Log::SetEcho(true);
  Log::SetCapture(false);
  try {
    DesktopApp desktop(options, app);
    if (app.started) app.started();
    desktop.Start(scene);
    return desktop.Run();
  } catch (const NoDisplayError& e) {
    std::fprintf(stderr,
                 "%s: cannot open a display: %s.\n"
                 "The app needs a display and a loudspeaker. To run without them (for tests and screenshots),\n"
                 "start it with --offscreen, for example: %s --offscreen --screenshot shot.png\n",
                 program.c_str(), e.what(), program.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    return 1;
  }
}

}  // namespace Engine::Sdl
