/*
 * Runs the app on the browser's event loop. Main asks for the kept folder to be mounted; StartPage
 * is called back once its contents are in, builds the single WebApp, loads the first scene and
 * registers RunFrame. Each browser frame then translates the pending SDL events, runs one
 * Application frame, whose drawing comes back through DrawFrame, and lets the mixer clean up. The
 * mount must come first, because the constructor opens the progress store and asks whether this
 * tab owns it.
 */
#include "engine/backend/web/WebApp.h"

#include <emscripten.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/PlatformServices.h"
#include "engine/backend/sdl/TtfTextMeasurer.h"
#include "engine/backend/web/KeptStore.h"
#include "engine/backend/web/PageStoreFiles.h"
#include "engine/backend/web/WebDevice.h"
#include "engine/backend/web/WebPage.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/resources/Font.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreFileSystem.h"

namespace Engine::Web {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

std::optional<std::filesystem::path> SpriteFile(const std::string& path) {
  auto sprite = Resources::Load<Sprite>(path);
  if (!sprite) return std::nullopt;
  return sprite->File();
}

std::optional<std::filesystem::path> FontFile(const std::string& path) {
  auto font = Resources::Load<Font>(path);
  if (!font) return std::nullopt;
  return font->File();
}

std::vector<std::filesystem::path> PackedFaces() {
  const std::filesystem::path folder = WebApp::kFontFolder;
  return {folder / "Andika-Regular.ttf", folder / "DejaVuSans.ttf"};
}

std::shared_ptr<Store> KeptProgress(const std::string& dataFolderName) {
  // With no folder name there is no place of the app's own to keep a file, so progress stays in
  // memory.
  if (dataFolderName.empty()) return std::make_shared<MemoryStore>();
  // The store of an earlier install lets go of the file before the new one takes it.
  Prefs::Install(nullptr);
  // For the name "demo" this is /kept/demo/progress.store. It must lie under the mounted folder,
  // the one that is copied to IndexedDB.
  const std::filesystem::path file = std::filesystem::path(WebApp::kKeptFolder) / dataFolderName / "progress.store";
  auto files = std::make_shared<PageStoreFiles>(StoreFileSystem::Posix(), WebPage::OwnsKeptFolder());
  // Writing the file changes only the tab's in-memory folder; the callback is what asks for the
  // copy to IndexedDB.
  return std::make_shared<KeptStore>(FileStore::Owned(file, std::move(files)), [] { WebPage::SyncKeptFolder(); });
}

// The page's one app: the browser calls into it from its event loop until the page goes.
std::unique_ptr<WebApp>& ThePage() {
  // Empty until StartPage fills it, and again after a quit or a failed start.
  static std::unique_ptr<WebApp> app;
  return app;
}

// Carries Main's arguments across the mount. The settings are a copy, since the callback may come
// after the caller's own are gone.
struct Starting {
  Sdl::AppSettings app;
  void (*beforeStart)();
};

void RunFrame(void*) {
  if (!ThePage()) return;
  ThePage()->Frame();
  // Looked at after the frame, so a frame in which the app quits still runs to its end, and the
  // app is not destroyed while its own Frame is on the stack.
  if (!Platform::QuitDue()) return;
  // A page cannot close its tab: the app ends, and the page offers to start it again.
  emscripten_cancel_main_loop();
  ThePage().reset();
  EM_ASM({ Module.tarnvalePage.ended(); });
}

void StartPage(void* arg) {
  // Takes ownership of what Main allocated before anything can throw, so each way out frees it.
  std::unique_ptr<Starting> starting(static_cast<Starting*>(arg));
  try {
    ThePage() = std::make_unique<WebApp>(starting->app);
    if (starting->beforeStart) starting->beforeStart();
    std::string scene = WebPage::QueryValue("scene");
    // Anyone can type a name into the address, and loading an unknown one throws. Clearing it
    // makes the choice below fall back on the app's start scene.
    if (!scene.empty() && !Scenes::IsRegistered(scene)) {
      Log::Write("There is no scene called '" + scene + "'; starting on " + starting->app.startScene);
      scene.clear();
    }
    ThePage()->Start(scene.empty() ? starting->app.startScene : scene);
  } catch (const std::exception& e) {
    Log::Write(std::string("The app cannot start: ") + e.what());
    // Drops an app that was built but could not start; returning here also keeps the frame loop
    // from being registered.
    ThePage().reset();
    return;
  }
  // The first 0 leaves the pace to requestAnimationFrame. The second makes the call return instead
  // of unwinding the stack, so the locals here are destroyed as usual.
  emscripten_set_main_loop_arg(&RunFrame, nullptr, 0, 0);
}

}  // namespace

WebApp::WebApp(const Sdl::AppSettings& app) : session_(std::make_unique<Sdl::SdlSession>(false, app.title)) {
  // Comes before the audio message below, because the reset also clears the log.
  Application::Reset();
  // The page's CSS sizes the canvas; the window follows it.
  window_ = std::make_unique<Sdl::Window>(Sdl::Window::Settings{.title = app.title});
  UpdateScreenSize();

  fonts_ = std::make_shared<Sdl::FontLibrary>(PackedFaces(), FontFile);
  textures_ = std::make_unique<Sdl::TextureCache>(window_->Renderer(), SpriteFile);
  canvases_ = std::make_unique<Sdl::CanvasRenderer>(window_->Renderer(), *textures_, *fonts_);

  std::string audioError;
  audio_ = Sdl::AudioDevice::Open(audioError, kAudioBufferFrames);
  if (!audio_) Log::Write("Audio: the page cannot play sound (" + audioError + "); nothing sounds");

  // Exactly one of mobile and editor is set: mobile when the audio device opened, editor when it
  // did not, and then the mixer is null too. The render callback holds a bare `this`, so it must
  // not outlive the app.
  InstallPlatform(PlatformServices{
      .flags = Platform::Flags{.mobile = audio_ != nullptr,
                               .editor = audio_ == nullptr,
                               .development = kDebugBuild || WebPage::QueryValue("development") == "1"},
      .mixer = audio_ ? audio_->Mixer() : nullptr,
      .volume = std::make_shared<PageVolume>(),
      .bridge = std::make_shared<PageBridge>(),
      .locale = std::make_shared<BrowserLocale>(),
      .store = KeptProgress(app.dataFolderName),
      .assetRoots = {"/assets", "/generated"},
      .textMeasurer = std::make_shared<Sdl::TtfTextMeasurer>(fonts_),
      .render = [this] { DrawFrame(); },
  });
}

WebApp::~WebApp() {
  // Scene objects go first (their sources stop their voices) with the services, the
  // drawing among them, then the device that plays the mixer.
  Application::Reset();
  // The other members follow in reverse order of declaration: canvases and textures before the
  // window whose renderer they were given, the session last.
  audio_.reset();
}

void WebApp::Start(const std::string& scene) { Scenes::LoadScene(scene); }

void WebApp::UpdateScreenSize() {
  const int w = window_->PixelWidth(), h = window_->PixelHeight();
  Screen::SetSize(w, h);
  float dpi = 0;
  // SDL returns 0 on success. When it fails or reports no density, the earlier DPI stays in place.
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
  input_.SetWindowGeometry(w, h, window_->PixelsPerPoint());
}

void WebApp::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (input_.Translate(event)) {
      case Sdl::InputTranslator::Outcome::Quit:
        // The remaining events and the frame itself still run; RunFrame acts on the quit
        // afterwards.
        Platform::Quit();
        break;
      case Sdl::InputTranslator::Outcome::Resized:
        UpdateScreenSize();
        break;
      case Sdl::InputTranslator::Outcome::None:
        break;
    }
  }
}

void WebApp::DrawFrame() {
  canvases_->DrawAll(window_->PixelWidth(), window_->PixelHeight(), Color::Black());
  window_->Present();
}

void WebApp::Frame() {
  // Made on the first frame and not in the constructor, so the time spent building the app and its
  // first scene is not counted as frame time.
  if (!clock_) clock_.emplace(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
  HandleEvents();
  Application::RunFrame(clock_->Next(SDL_GetPerformanceCounter()));
  // Lets go of the clips of voices the audio callback is done with.
  if (audio_) audio_->Mixer()->Collect();
}

void WebApp::Main(const Sdl::AppSettings& app, void (*beforeStart)()) {
  Log::SetEcho(true);
  Log::SetCapture(false);
  WebPage::MountKeptFolder(kKeptFolder, &StartPage, new Starting{app, beforeStart});
}

}  // namespace Engine::Web
