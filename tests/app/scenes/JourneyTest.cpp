// A child's whole journey through the app as it starts, in one run on the harness at
// 60 Hz, with the progress kept in a store file: the main menu and its dragon's roar,
// the level menu with only the first level open, the plateau's five puzzles solved one
// after the other with "next", back in the level menu on the desert, the plateau with
// its stars and its count, home, Free Mode and back, Sequence Mode and back. At the end
// the file, opened afresh, holds exactly the progress made on the way.
//
// The journey addresses what the child touches by the names a script uses (the palette's
// `Palette<Type>` blocks, the program's cells `Program1` to `Program16`, `PlayButton`, the
// end popup's `PopupNext`, `HomeButton`).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/menus/LevelMenuRig.h"
#include "app/menus/SplashRig.h"
#include "audio/SfxKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Prefs.h"
#include "modes/free/GameControllerScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/SceneList.h"
#include "scenes/SplashScene.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "support/LayoutFloors.h"
#include "support/TempDir.h"

namespace MenusTest {
namespace {

using Engine::GameObject;
using Tarnvale::SceneManager;
using Tarnvale::SceneObjectName;
using Tarnvale::StateControllerScript;
using Tarnvale::Scenes::LevelMenuScene;
using Tarnvale::Scenes::SplashScene;
using testing::ElementsAre;

// A level, a program that wins it (found with the command-line tool) and the stars the
// program earns there (levels 1 to 3 are not rated).
struct Solved {
  int level;
  std::vector<const char*> program;
  int stars;
};
const std::vector<Solved> kLevels = {
    {1, {"Up", "Up", "Left", "Up"}, 0},
    {2, {"Up", "Right", "Up", "Up", "Up"}, 0},
    {3, {"Up", "Left", "Up", "Left", "Up"}, 0},
    {4, {"Up", "Right", "Up", "Up", "Left", "Up"}, 3},
    {5, {"Right", "Left", "Left", "Up", "Up", "Right", "Up", "Right", "Up"}, 2},  // 9 blocks: two stars
};

class JourneyTest : public LevelMenuFixture {
 protected:
  JourneyTest() : LevelMenuFixture(Assets::App) {}
  void RegisterScenes() override { Tarnvale::Scenes::RegisterScenes(); }
  void SetUp() override {
    LevelMenuFixture::SetUp();
    Engine::Prefs::Install(std::make_shared<Engine::FileStore>(file));
    enter = SceneManager::SceneEnter.Subscribe([this] { ++entered; });
  }

  // Runs until the next scene the app enters is `scene`.
  bool RunUntilScene(const char* scene) {
    const bool arrived = harness.RunUntil([&] { return entered > consumed; });
    consumed = entered;
    return arrived && SceneManager::CurrentSceneName() == scene;
  }
  // Waits until the object takes a finger (the screen's opening is over) and taps it.
  void TapWhenReady(const std::string& name) {
    ASSERT_TRUE(harness.RunUntil([&] {
      return TouchOn() && GameObject::Find(name) && TestSupport::TakesTheFinger(name);
    })) << name;
    pointer.Tap(name);
  }
  void TapIfShown(const std::string& name) {
    harness.RunSeconds(1);
    if (GameObject::Find(name)) TapWhenReady(name);
  }

  // The level's start popup, where it has one, over one page or two.
  void CloseStartPopup() {
    for (int page = 0; page < 2; ++page) {
      harness.RunSeconds(1);
      if (GameObject::Find("PopupConfirm") && TestSupport::TakesTheFinger("PopupConfirm")) pointer.Tap("PopupConfirm");
    }
  }

  // The level on screen, played with its program and left with the end popup's next.
  void Play(const Solved& solved) {
    SCOPED_TRACE("level " + std::to_string(solved.level));
    ASSERT_EQ(StateControllerScript::GetCurrentLevel(), solved.level);
    ASSERT_TRUE(Tarnvale::PuzzleMode::GameControllerScript::HasInstance());
    CloseStartPopup();
    for (const char* type : solved.program) {
      const std::string block = std::string("Palette") + type;
      ASSERT_TRUE(harness.RunUntil([&] { return TouchOn() && TestSupport::TakesTheFinger(block); })) << block;
      pointer.Drag(block, "Sequence");  // each lands behind the last
      harness.RunSeconds(0.5);
    }
    TapWhenReady("PlayButton");
    TapWhenReady("PopupNext");
    EXPECT_EQ(StateControllerScript::GetLevelStar(solved.level), solved.stars);
    EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), solved.level + 1);
  }
  // The level on screen left unplayed, by its home button.
  void LeaveLevel() {
    ASSERT_TRUE(Tarnvale::PuzzleMode::GameControllerScript::HasInstance());
    CloseStartPopup();
    TapWhenReady(SceneObjectName::HOME_BUTTON);
  }

  // An activity visited from the main menu: its introduction closed on the first visit,
  // then home.
  void VisitAndComeHome(const char* card, const char* scene, bool (*built)()) {
    SCOPED_TRACE(scene);
    TapWhenReady(card);
    ASSERT_TRUE(RunUntilScene(scene));
    harness.RunFrames(1);
    ASSERT_TRUE(built());
    TapIfShown("IntroPopupConfirmButton");
    TapWhenReady(SceneObjectName::HOME_BUTTON);
    EXPECT_TRUE(RunUntilScene(SceneObjectName::SPLASH_SCENE_NAME));
  }

  TestSupport::TempDir dir;
  const std::filesystem::path file = dir / "tarnvale/progress.store";
  int entered = 0;
  int consumed = 0;
  Engine::Subscription enter;
};

TEST_F(JourneyTest, FromTheMainMenuThroughTheFirstPuzzlesAndBothActivitiesTheProgressIsKept) {
  // The main menu, headphones out and the volume full: no warning, the dragon roars.
  RoarNotices roars;
  PopupNotices popups;
  Open(SceneObjectName::SPLASH_SCENE_NAME);
  consumed = entered;
  harness.RunSeconds(3);
  EXPECT_THAT(roars.frames, testing::SizeIs(1));
  EXPECT_THAT(popups.seen, testing::IsEmpty());
  EXPECT_THAT(Heard(Tarnvale::SfxKeys::SPLASH_ROAR), testing::SizeIs(1));

  // The level menu on a fresh store: the Plateau, level 1 open, the rest locked.
  TapWhenReady(SplashScene::PUZZLE_MODE_BUTTON);
  ASSERT_TRUE(RunUntilScene(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME));
  harness.RunSeconds(3);
  EXPECT_EQ(Header(), "THE PLATEAU 0/5");
  EXPECT_TRUE(Button(1).IsButtonEnabled());
  for (int level = 2; level <= 5; ++level) EXPECT_FALSE(Button(level).IsButtonEnabled()) << level;

  // Levels 1 to 5, each won and left with next; level 6 opens, and its home button
  // leads to the level menu, which follows the progress into the Desert.
  TapWhenReady("1");
  for (const Solved& solved : kLevels) {
    ASSERT_TRUE(RunUntilScene(SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME));
    Play(solved);
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(RunUntilScene(SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME));
  ASSERT_EQ(StateControllerScript::GetCurrentLevel(), 6);
  LeaveLevel();
  ASSERT_TRUE(RunUntilScene(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME));
  harness.RunSeconds(3);
  EXPECT_EQ(Header(), "THE DESERT 0/5");
  EXPECT_TRUE(Button(6).IsButtonEnabled());
  for (int level = 7; level <= 10; ++level) EXPECT_FALSE(Button(level).IsButtonEnabled()) << level;
  // Back on the Plateau, every level is won, with the stars each earned.
  TapWhenReady(kLeftArrow);
  harness.RunSeconds(3);
  EXPECT_EQ(Header(), "THE PLATEAU 5/5");
  for (int level = 1; level <= 5; ++level) EXPECT_TRUE(Button(level).IsButtonEnabled()) << level;
  EXPECT_THAT(Stars(3), ElementsAre("", "", "")) << "not rated";
  EXPECT_THAT(Stars(4), ElementsAre("earned", "earned", "earned"));
  EXPECT_THAT(Stars(5), ElementsAre("earned", "earned", "empty"));

  // Home to the main menu, which roars at once now; then both activities and back.
  TapWhenReady(SceneObjectName::HOME_BUTTON);
  ASSERT_TRUE(RunUntilScene(SceneObjectName::SPLASH_SCENE_NAME));
  harness.RunFrames(2);
  EXPECT_THAT(roars.frames, testing::SizeIs(2));
  VisitAndComeHome(SplashScene::FREE_MODE_BUTTON, SceneObjectName::FREE_MODE_SCENE_NAME,
                   [] { return Tarnvale::FreeMode::GameControllerScript::HasInstance(); });
  VisitAndComeHome(SplashScene::SEQUENCE_MODE_BUTTON, SceneObjectName::SEQUENCE_MODE_SCENE_NAME,
                   [] { return Tarnvale::SequenceMode::GameControllerScript::HasInstance(); });
  EXPECT_THAT(popups.seen, testing::IsEmpty()) << "no warning on the whole way";

  // The app's next run reads the file afresh.
  Engine::MemoryStore::Entries expected = {
      {StateControllerScript::CURRENT_LEVEL, 6},
      {StateControllerScript::MAX_UNLOCKED_LEVEL, 6},
      {std::string(StateControllerScript::LEVEL_STAR) + "4", 3},
      {std::string(StateControllerScript::LEVEL_STAR) + "5", 2},
      {StateControllerScript::FREE_MODE_TUTORIAL, 1},
      {StateControllerScript::SEQUENCE_MODE_TUTORIAL, 1},
  };
  EXPECT_EQ(Engine::FileStore(file).AllEntries(), expected);
}

}  // namespace
}  // namespace MenusTest
