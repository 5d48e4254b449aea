// The app as `cmake --install` lays it out: the programs in bin/, their data in
// share/tarnvale/, the desktop entry, the icons of the hicolor theme and the metainfo in
// their places and valid as the desktop's own tools check them; and the installed app,
// moved to another prefix still, runs from there on the data beside it and draws its
// first screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/Programs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadWhole;
using TestSupport::RunProgram;

constexpr const char* kId = TARNVALE_DESKTOP_ID;

// What an install of the app holds, relative to its prefix (or to /usr in the package).
std::vector<std::string> InstalledFiles() {
  std::vector<std::string> files{"bin/tarnvale",
                                 "bin/tarnvale-puzzle",
                                 "bin/tarnvale-script",
                                 "share/tarnvale/assets/en/text/G01.txt",
                                 "share/tarnvale/assets/tk/text/G01.txt",
                                 "share/tarnvale/assets/figures/free/dragon.json",
                                 "share/tarnvale/generated-assets/Signal/quorlypcm01.wav",
                                 "share/tarnvale/generated-assets/Signal/quorlypcm30.wav",
                                 "share/tarnvale/generated-assets/icons/window.png",
                                 std::string("share/applications/") + kId + ".desktop",
                                 std::string("share/metainfo/") + kId + ".metainfo.xml",
                                 std::string("share/icons/hicolor/scalable/apps/") + kId + ".svg",
                                 "share/doc/tarnvale/README.md"};
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
    files.push_back("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" + kId +
                    ".png");
  return files;
}

// The number of different colours in a picture: one for a blank screen, hundreds where
// figures and texts are drawn.
int ColoursIn(const fs::path& png) {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
  if (!loaded) return 0;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  std::set<Uint32> colours;
  for (int y = 0; y < picture->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
    colours.insert(row, row + picture->w);
  }
  return static_cast<int>(colours.size());
}

struct Shot {
  int exitCode = -1;
  int width = 0, height = 0, colours = 0;
  std::string output;
};

// The installed app under `prefix`, offscreen, in a home of its own with nothing of the
// build's in its environment.
Shot RunInstalledApp(const fs::path& prefix, const fs::path& scratch) {
  fs::create_directories(scratch / "home");
  const auto shot = scratch / "shot.png";
  Shot run;
  run.exitCode = RunProgram(
      {(prefix / "bin/tarnvale").string(), "--offscreen", "--development", "--size", "640x360", "--screenshot",
       shot.string(), "--after", "0.5"},
      {"TARNVALE_ASSETS", "HOME=" + (scratch / "home").string(), "XDG_DATA_HOME=" + (scratch / "home/data").string(),
       "XDG_CONFIG_HOME=" + (scratch / "home/config").string(), "XDG_RUNTIME_DIR=" + (scratch / "home").string()},
      scratch / "app.log");
  run.output = ReadWhole(scratch / "app.log");
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(shot.c_str()), SDL_FreeSurface);
  if (picture) {
    run.width = picture->w;
    run.height = picture->h;
  }
  run.colours = ColoursIn(shot);
  return run;
}

TEST(InstallTest, AnInstallHoldsTheAppItsDataAndItsDesktopFiles) {
  TestSupport::TempDir dir;
  const auto prefix = dir / "first-prefix";
  ASSERT_EQ(RunProgram({TARNVALE_CMAKE, "--install", TARNVALE_BUILD_DIR, "--prefix", prefix.string()}, {},
                       dir / "install.log"),
            0)
      << ReadWhole(dir / "install.log");
  for (const auto& file : InstalledFiles()) EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  EXPECT_FALSE(fs::exists(prefix / "share/tarnvale/generated-assets/placeholder-audio.stamp"));
  EXPECT_FALSE(fs::exists(prefix / "share/tarnvale/assets/Signal/.gitignore"));

  const auto desktopFile = prefix / "share/applications" / (std::string(kId) + ".desktop");
  EXPECT_EQ(RunProgram({"desktop-file-validate", desktopFile.string()}, {}, dir / "validate.log"), 0)
      << ReadWhole(dir / "validate.log");
  const auto metainfo = prefix / "share/metainfo" / (std::string(kId) + ".metainfo.xml");
  EXPECT_EQ(RunProgram({"appstreamcli", "validate", "--no-net", metainfo.string()}, {}, dir / "appstream.log"), 0)
      << ReadWhole(dir / "appstream.log");
}

TEST(InstallTest, TheInstalledAppRunsFromAnyPrefixOnTheDataBesideIt) {
  TestSupport::TempDir dir;
  ASSERT_EQ(RunProgram({TARNVALE_CMAKE, "--install", TARNVALE_BUILD_DIR, "--prefix", (dir / "installed").string()}, {},
                       dir / "install.log"),
            0)
      << ReadWhole(dir / "install.log");
  // Copied elsewhere as a whole, as a user may move an install.
  const auto prefix = dir / "moved";
  fs::rename(dir / "installed", prefix);

  const Shot run = RunInstalledApp(prefix, dir / "run");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Asset roots: " + (prefix / "share/tarnvale/assets").string() + ", " +
                            (prefix / "share/tarnvale/generated-assets").string() + "\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("not found"), std::string::npos) << run.output;
  EXPECT_EQ(run.width, 640);
  EXPECT_EQ(run.height, 360);
  EXPECT_GT(run.colours, 100) << "the first screen is not drawn";

  // The installed tools find the same data: a puzzle program runs on the installed level.
  EXPECT_EQ(RunProgram({(prefix / "bin/tarnvale-puzzle").string(), "--level", "1", "--program", "Up"},
                       {"TARNVALE_ASSETS"}, dir / "puzzle.log"),
            0)
      << ReadWhole(dir / "puzzle.log");
}

}  // namespace
