// What the desktop backend is told of Tarnvale: its names and its title in the user's
// language, its window's picture, where the headset's plug notices go, its start scene,
// its own options (--gallery, --store, and --level and --program for the puzzle scenes),
// and the help text that lists every option of its command line.
#include "app/DesktopSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/storage/Prefs.h"
#include "scenes/ActivityServices.h"
#include "scenes/ControllerDemoScene.h"
#include "scenes/DevelopmentStore.h"
#include "scenes/GalleryScene.h"
#include "scenes/PuzzleProgramHand.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/TextKeys.h"
#include "signalling/HeadphoneControllerScript.h"
#include "support/TempDir.h"

namespace Tarnvale {
namespace {

using Engine::Sdl::DesktopOptions;

TEST(DesktopSettingsTest, NamesTheWindowTheDataFolderAndTheStartScene) {
  const auto app = DesktopSettings();
  EXPECT_EQ(app.title, "Tarnvale");
  EXPECT_EQ(app.dataFolderName, "tarnvale");
  EXPECT_EQ(app.startScene, SceneObjectName::SPLASH_SCENE_NAME);
}

TEST(DesktopSettingsTest, TheHeadsetNoticesGoToTheMonitorOfTheAppsScenes) {
  const auto app = DesktopSettings();
  EXPECT_EQ(app.headsetNoticeObject, Scenes::ActivityServices::HEADPHONE_CONTROLLER_NAME);
  EXPECT_EQ(app.headsetNoticeObject, Scenes::ControllerDemoScene::HEADPHONE_CONTROLLER_NAME);
  EXPECT_EQ(app.headsetNoticeHandler, HeadphoneControllerScript::STATE_CHANGE_HANDLER);
}

// The window's title is the game's title in the current language, without the line
// break a text file may end with.
TEST(DesktopSettingsTest, TheTitleIsTheGamesTitleInTheCurrentLanguage) {
  Engine::Application::Reset();
  TestSupport::TempDir assets;
  assets.Write(std::string("en/text/") + TextKeys::TARNVALE + ".txt", "Dragon Valley\n");
  assets.Write(std::string("it/text/") + TextKeys::TARNVALE + ".txt", "Valle del Drago");
  Engine::Resources::SetRoots({assets.Path()});
  const auto app = DesktopSettings();
  ASSERT_TRUE(app.localizedTitle);
  LocalizationManager::SetLanguage(Engine::SystemLanguage::Italian);
  EXPECT_EQ(app.localizedTitle(), "Valle del Drago");
  LocalizationManager::SetLanguage(Engine::SystemLanguage::Greek);
  EXPECT_EQ(app.localizedTitle(), "Dragon Valley") << "a language without texts of its own reads English";
  Engine::Resources::SetRoots({});
  EXPECT_EQ(app.localizedTitle(), "") << "no text: the backend keeps the plain title";
  Engine::Application::Reset();
}

// The window's picture is made at build time among the resources the app finds.
TEST(DesktopSettingsTest, TheWindowIconIsAResource) {
  Engine::Application::Reset();
  Engine::Resources::SetRoots(Engine::Resources::DefaultRoots());
  const auto icon = Engine::Resources::Load<Engine::Sprite>(DesktopSettings().windowIcon);
  ASSERT_NE(icon, nullptr) << DesktopSettings().windowIcon;
  EXPECT_EQ(icon->Width(), 128);
  EXPECT_EQ(DesktopSettings().desktopId, std::string("org.tarnvale.Tarnvale"));
  Engine::Application::Reset();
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
            "  --size WxH          window size in pixels, e.g. 2340x1080 (default: the last run's, else 1280x720)\n"
            "  --fullscreen        fill the screen\n"
            "  --scene NAME        start the scene NAME\n"
            "  --gallery           start the figure gallery\n"
            "  --store KEY=VALUE   write KEY=VALUE into the progress store first (again for more; a development run)\n"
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
