// The desktop app under an X server of the test's own, as a user runs it: the size its
// window was given is kept in the user's config folder when it quits and opens the next
// run; a damaged or hostile file there is ignored, and the window opens at its default
// size. (A screenshot shows the window's size: the X server has no window manager to
// change it.)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/Programs.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

struct AppRun {
  int exitCode = -1;
  int width = 0, height = 0;
  std::string output;
};

// One run of the app at the display that draws a screenshot and quits.
AppRun RunApp(const TestSupport::VirtualDisplay& display, const TestSupport::TempDir& dir,
              const std::vector<std::string>& extra) {
  const auto shot = dir / "shot.png";
  fs::remove(shot);
  std::vector<std::string> args{TARNVALE_DESKTOP_APP, "--screenshot", shot.string(), "--after", "0.1"};
  args.insert(args.end(), extra.begin(), extra.end());
  const auto log = dir / "app.log";
  fs::remove(log);
  AppRun run;
  // SDL's own renderer, as the other X11 runs of the tests: nothing of a GL driver's is
  // left for the sanitizers' leak check to tell from the app's.
  run.exitCode = TestSupport::RunProgram(
      args,
      {"SDL_VIDEODRIVER", "DISPLAY=" + display.Name(), "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
       "XDG_DATA_HOME=" + (dir / "data").string(), "XDG_CONFIG_HOME=" + (dir / "config").string()},
      log);
  run.output = TestSupport::ReadWhole(log);
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(shot.c_str()), SDL_FreeSurface);
  if (picture) {
    run.width = picture->w;
    run.height = picture->h;
  }
  return run;
}

TEST(WindowSizeKeptTest, TheWindowOpensAtTheSizeItHadWhenTheAppLastQuit) {
  const TestSupport::VirtualDisplay display("1600x1000x24");
  if (display.Name().empty()) GTEST_SKIP() << "no Xvfb to start an X server with";
  TestSupport::TempDir dir;
  const auto kept = dir / "config/tarnvale/window.json";

  AppRun run = RunApp(display, dir, {"--size", "700x400"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(TestSupport::ReadWhole(kept), "{\"height\":400,\"width\":700}\n");

  run = RunApp(display, dir, {});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.width, 700);
  EXPECT_EQ(run.height, 400);

  // The command line still wins, and what it gave is kept in turn.
  run = RunApp(display, dir, {"--size", "900x500"});
  EXPECT_EQ(run.width, 900);
  run = RunApp(display, dir, {});
  EXPECT_EQ(run.width, 900);
  EXPECT_EQ(run.height, 500);
}

TEST(WindowSizeKeptTest, ADamagedOrHostileFileIsIgnored) {
  const TestSupport::VirtualDisplay display("1600x1000x24");
  if (display.Name().empty()) GTEST_SKIP() << "no Xvfb to start an X server with";
  TestSupport::TempDir dir;
  const auto kept = dir / "config/tarnvale/window.json";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"cut off", "{\"width\": 700, \"hei"},
      {"sizes no window can have", "{\"width\": 2000000000, \"height\": -5}"},
      {"not a size at all", "rm -rf ~; $(reboot)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("config/tarnvale/window.json", c.text);
    const AppRun run = RunApp(display, dir, {});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.width, 1280);
    EXPECT_EQ(run.height, 720);
    EXPECT_EQ(TestSupport::ReadWhole(kept), "{\"height\":720,\"width\":1280}\n") << "replaced by the real size";
  }
  // A link to a device where the file would be is read as nothing and never waited on.
  fs::remove(kept);
  fs::create_symlink("/dev/zero", kept);
  const AppRun run = RunApp(display, dir, {});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.width, 1280);
}

}  // namespace
