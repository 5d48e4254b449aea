// The desktop's conventions for the app's window: F11 goes full screen and back, once
// per press, and the window gets its own size back; the title is the app's localized
// one once the platform is installed; an icon that cannot be read is said in the log;
// the size kept from the last run opens the next one unless the command line names
// one, and is never larger than the screen's usable area.
#include "engine/backend/sdl/WindowConventions.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "DesktopTestSupport.h"
#include "engine/backend/sdl/DesktopApp.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace {

using Engine::Sdl::AppSettings;
using Engine::Sdl::DesktopApp;
using Engine::Sdl::WindowConventions;
using Engine::Sdl::WindowSize;
using Engine::Sdl::WindowSizeFile;

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  SDL_PushEvent(&event);
}

TEST(WindowConventionsTest, F11TogglesFullScreenOncePerPressAndKeepsTheWindowsOwnSize) {
  DesktopApp app(DesktopTest::OffscreenOptions(640, 360));
  auto& window = app.GetWindow();
  ASSERT_FALSE(window.IsFullscreen());
  for (bool fullscreen : {true, false, true, false}) {
    PushKey(SDL_KEYDOWN, WindowConventions::kFullscreenKey);
    app.StepBy(kFrame);
    EXPECT_EQ(window.IsFullscreen(), fullscreen);
    // A key held down repeats; the window stays as the press left it.
    PushKey(SDL_KEYDOWN, WindowConventions::kFullscreenKey, /*repeat=*/true);
    PushKey(SDL_KEYUP, WindowConventions::kFullscreenKey);
    app.StepBy(kFrame);
    EXPECT_EQ(window.IsFullscreen(), fullscreen);
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(window.Handle(), &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 360);
  EXPECT_EQ(window.WindowedWidth(), 640);
  EXPECT_EQ(window.WindowedHeight(), 360);
}

TEST(WindowConventionsTest, TheTitleIsTheAppsLocalizedOneAndAMissingIconIsSaid) {
  struct Case {
    const char* what;
    std::function<std::string()> localized;
    std::string title;
  };
  const Case cases[] = {
      {"a localized title", [] { return std::string("Drago"); }, "Drago"},
      {"none", nullptr, "Dragon"},
      {"an empty answer", [] { return std::string(); }, "Dragon"},
      {"one that fails", []() -> std::string { throw std::runtime_error("no texts"); }, "Dragon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppSettings settings;
    settings.title = "Dragon";
    settings.localizedTitle = c.localized;
    settings.windowIcon = "icons/not-there";
    Engine::Log::Clear();
    DesktopApp app(DesktopTest::OffscreenOptions(320, 180), settings);
    EXPECT_EQ(SDL_GetWindowTitle(app.GetWindow().Handle()), c.title);
    EXPECT_TRUE(Engine::Log::Contains("Window: the icon icons/not-there cannot be read; the window has none"));
  }
}

TEST(WindowConventionsTest, AnIconThatIsThereGoesOnTheWindowSilently) {
  TestSupport::TempDir assets;
  DesktopTest::WriteTwoTonePng(assets / "icons/app.png", 32, 32, {255, 0, 0}, {0, 0, 255});
  DesktopTest::EnvGuard roots("TARNVALE_ASSETS", assets.Path().string());
  AppSettings settings;
  settings.windowIcon = "icons/app";
  Engine::Log::Clear();
  DesktopApp app(DesktopTest::OffscreenOptions(320, 180), settings);
  for (const auto& line : Engine::Log::Lines()) EXPECT_EQ(line.rfind("Window: ", 0), std::string::npos) << line;
}

TEST(WindowConventionsTest, TheKeptSizeOpensTheNextRunUnlessTheCommandLineNamesOne) {
  TestSupport::TempDir config;
  DesktopTest::EnvGuard xdg("XDG_CONFIG_HOME", config.Path().string());
  AppSettings app;
  app.dataFolderName = "myapp";
  ASSERT_TRUE(WindowSizeFile::For("myapp")->Save({900, 500}));
  struct Case {
    const char* what;
    bool sizeGiven;
    bool offscreen;
    WindowSize opening;
  };
  const Case cases[] = {
      {"the kept size", false, false, {900, 500}},
      {"the command line's", true, false, {640, 360}},
      {"offscreen: always the command line's or the default", false, true, {640, 360}},
  };
  for (const Case& c : cases) {
    auto options = DesktopTest::OffscreenOptions(640, 360);
    options.sizeGiven = c.sizeGiven;
    EXPECT_EQ(WindowConventions(options, app, c.offscreen).OpeningSize(), c.opening) << c.what;
  }
  // An app without a data folder keeps nothing.
  app.dataFolderName = "";
  EXPECT_EQ(WindowConventions(DesktopTest::OffscreenOptions(640, 360), app, false).OpeningSize(),
            (WindowSize{640, 360}));
}

TEST(WindowConventionsTest, AKeptSizeIsNoLargerThanTheUsableScreen) {
  struct Case {
    WindowSize kept;
    int usableWidth, usableHeight;
    WindowSize opening;
  };
  const Case cases[] = {
      {{1600, 900}, 1920, 1050, {1600, 900}},
      {{2560, 1440}, 1920, 1050, {1920, 1050}},
      {{2560, 600}, 1920, 1050, {1920, 600}},
      {{1600, 900}, 0, 0, {1600, 900}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowConventions::FitTo(c.kept, c.usableWidth, c.usableHeight), c.opening)
        << c.kept.width << "x" << c.kept.height;
}

}  // namespace
