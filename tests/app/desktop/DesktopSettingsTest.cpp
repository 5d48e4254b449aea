// What the desktop backend is told of Tarnvale: its names, its start scene, its own
// options --gallery and --store, and the help text that lists every option of its
// command line.
#include "app/DesktopSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/DesktopOptions.h"
#include "scenes/DevelopmentStore.h"
#include "scenes/GalleryScene.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale {
namespace {

using Engine::Sdl::DesktopOptions;

TEST(DesktopSettingsTest, NamesTheWindowTheDataFolderAndTheStartScene) {
  const auto app = DesktopSettings();
  EXPECT_EQ(app.title, "Tarnvale");
  EXPECT_EQ(app.dataFolderName, "tarnvale");
  EXPECT_EQ(app.startScene, SceneObjectName::SPLASH_SCENE_NAME);
}

TEST(DesktopSettingsTest, GalleryStartsTheFigureGalleryAndTakesNoValue) {
  const auto options = DesktopSettings().options;
  const auto r = DesktopOptions::Parse(std::vector<std::string>{"--scene", "PopupDemo", "--gallery"}, options);
  ASSERT_FALSE(r.error) << *r.error;
  EXPECT_EQ(r.options.scene, "Gallery");

  const auto wrong = DesktopOptions::Parse(std::vector<std::string>{"--gallery=1"}, options);
  ASSERT_TRUE(wrong.error);
  EXPECT_EQ(*wrong.error, "--gallery takes no value");
}

// Each --store asks for one entry, in order, and makes the run a development run; a
// malformed one stops the command line with what is wrong.
TEST(DesktopSettingsTest, StoreAsksForItsEntriesInOrderAndMakesADevelopmentRun) {
  const auto options = DesktopSettings().options;
  const auto r = DesktopOptions::Parse(
      std::vector<std::string>{"--store", "MaxLevel=8", "--offscreen", "--store=LevelStar7=-2"}, options);
  ASSERT_FALSE(r.error) << *r.error;
  EXPECT_TRUE(r.options.development);
  EXPECT_EQ(Scenes::DevelopmentStore::Pending(),
            (std::vector<Scenes::DevelopmentStore::Entry>{{"MaxLevel", 8}, {"LevelStar7", -2}}));
  Scenes::DevelopmentStore::Forget();

  const auto plain = DesktopOptions::Parse(std::vector<std::string>{"--offscreen"}, options);
  ASSERT_FALSE(plain.error) << *plain.error;
  EXPECT_FALSE(plain.options.development);

  for (const char* wrong : {"MaxLevel", "MaxLevel=", "=3", "MaxLevel=8x", "MaxLevel=2147483648", "Max Level=3"}) {
    SCOPED_TRACE(wrong);
    const auto bad = DesktopOptions::Parse(std::vector<std::string>{"--store", wrong}, options);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(*bad.error,
              std::string("--store needs KEY=VALUE with a whole number, e.g. MaxLevel=8, not '") + wrong + "'");
  }
  EXPECT_TRUE(Scenes::DevelopmentStore::Pending().empty());
}

TEST(DesktopSettingsTest, HelpListsEveryOptionInTheAppsWords) {
  const std::string help = DesktopOptions::HelpText("tarnvale", DesktopSettings());
  EXPECT_EQ(help,
            "Usage: tarnvale [options]\n"
            "\n"
            "Tarnvale, the companion app of the toy dragon. It needs a display and a loudspeaker.\n"
            "\n"
            "Options:\n"
            "  --size WxH          window size in pixels (default 1280x720), e.g. 2340x1080 or 1024x768\n"
            "  --fullscreen        fill the screen\n"
            "  --scene NAME        start the scene NAME\n"
            "  --gallery           start the figure gallery\n"
            "  --store KEY=VALUE   write KEY=VALUE into the progress store first (again for more; a development run)\n"
            "  --preview           preview run: signals to the toy are written to the log, not played\n"
            "  --development       development run: diagnostic lines in the log\n"
            "  --offscreen         run without a display and a sound card (draws into memory)\n"
            "  --screenshot FILE   write the screen to the PNG file FILE, then quit\n"
            "  --after SECONDS     when to take the screenshot (default 1, at most 86400)\n"
            "  --tap NAME          tap the object NAME once it can be pressed (again for the next)\n"
            "  --hold NAME         then press the object NAME and keep it pressed; --after counts from the press\n"
            "  --help              show this help\n");
}

}  // namespace
}  // namespace Tarnvale
