// What the desktop backend is told of Tarnvale: its names, its start scene, its own
// options (--gallery, and --level and --program for the puzzle scenes), and the help
// text that lists every option of its command line.
#include "app/DesktopSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "scenes/GalleryScene.h"
#include "scenes/PuzzleProgramHand.h"
#include "shell/StateControllerScript.h"

namespace Tarnvale {
namespace {

using Engine::Sdl::DesktopOptions;

TEST(DesktopSettingsTest, NamesTheWindowTheDataFolderAndTheStartScene) {
  const auto app = DesktopSettings();
  EXPECT_EQ(app.title, "Tarnvale");
  EXPECT_EQ(app.dataFolderName, "tarnvale");
  EXPECT_EQ(app.startScene, Scenes::GalleryScene::NAME);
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
            "  --gallery           start the figure gallery (the default start screen)\n"
            "  --level N           the level the puzzle scenes open: 1 to 20, 0 for the fallback level\n"
            "  --program P         drag the blocks P (Up,Up,Left) into the puzzle program, press play; "
            "--after counts from it\n"
            "  --preview           preview run: signals to the toy are written to the log, not played\n"
            "  --development       development run: diagnostic lines in the log\n"
            "  --offscreen         run without a display and a sound card (draws into memory)\n"
            "  --screenshot FILE   write the screen to the PNG file FILE, then quit\n"
            "  --after SECONDS     when to take the screenshot (default 1, at most 86400)\n"
            "  --tap NAME          tap the object NAME once it can be pressed (again for the next)\n"
            "  --hold NAME         then press the object NAME and keep it pressed; --after counts from the press\n"
            "  --help              show this help\n");
}

// --level names the level the puzzle scenes open, written to the store before the first
// scene; 0 leaves the store without one, which opens the fallback level.
TEST(DesktopSettingsTest, LevelSetsTheCurrentLevelBeforeTheFirstScene) {
  for (const auto& [value, stored] : {std::pair{"7", 7}, std::pair{"20", 20}, std::pair{"0", 0}}) {
    SCOPED_TRACE(value);
    Engine::Headless::Harness harness;
    Engine::Prefs::SetInt(StateControllerScript::CURRENT_LEVEL, 3);
    const auto app = DesktopSettings();
    const auto r = DesktopOptions::Parse(std::vector<std::string>{"--level", value}, app.options);
    ASSERT_FALSE(r.error) << *r.error;
    app.started();
    EXPECT_EQ(StateControllerScript::GetCurrentLevel(), stored);
  }
  for (const char* wrong : {"21", "-1", "one", "3.5", ""}) {
    SCOPED_TRACE(wrong);
    const auto r = DesktopOptions::Parse(std::vector<std::string>{"--level", wrong}, DesktopSettings().options);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(*r.error, "--level takes a level from 0 to 20, not '" + std::string(wrong) + "'");
  }
}

// --program hands its blocks to a finger that outlives the scene changes; the
// screenshot waits for its press of play.
TEST(DesktopSettingsTest, ProgramHandsItsBlocksToAFingerAndTheScreenshotWaitsForPlay) {
  Engine::Headless::Harness harness;
  const auto app = DesktopSettings();
  EXPECT_EQ(app.screenshotFrom(), Engine::Ticks{0}) << "without a program: from the start";
  const auto r = DesktopOptions::Parse(std::vector<std::string>{"--program", "Up, Up,Left"}, app.options);
  ASSERT_FALSE(r.error) << *r.error;
  app.started();
  Engine::GameObject* finger = Engine::GameObject::Find("ProgramHand");
  ASSERT_NE(finger, nullptr);
  const auto* hand = finger->GetComponent<Scenes::PuzzleProgramHand>();
  EXPECT_EQ(hand->program.size(), 3u);
  EXPECT_EQ(app.screenshotFrom(), std::nullopt) << "no play yet";

  const auto wrong = DesktopOptions::Parse(std::vector<std::string>{"--program", "Up,Jump"}, app.options);
  ASSERT_TRUE(wrong.error);
  EXPECT_EQ(*wrong.error, "--program: unknown block <Jump>");
}

}  // namespace
}  // namespace Tarnvale
