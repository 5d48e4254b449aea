// The quick start onto the plateau's five levels as the app builds it, driven through the
// harness at 60 Hz: a tap on a level makes it the current one and opens the small puzzle
// scene; the back key leaves the app; the levels hold the floors of the layout on every
// screen shape.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus/MenuRig.h"
#include "engine/backend/headless/Device.h"
#include "engine/core/Platform.h"
#include "scenes/QuickStartScene.h"
#include "scenes/SceneList.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "support/LayoutFloors.h"

namespace MenusTest {
namespace {

using Tarnvale::SceneManager;
using Tarnvale::SceneObjectName;
using Tarnvale::StateControllerScript;
using Tarnvale::Scenes::QuickStartScene;
using testing::ElementsAre;

class QuickStartSceneTest : public MenuFixture {
 protected:
  QuickStartSceneTest() : MenuFixture(Assets::App) {}
  void RegisterScenes() override { Tarnvale::Scenes::RegisterScenes(); }
  void OpenQuickStart(int width = 1920, int height = 1080) {
    Engine::Headless::Device::SetScreenSize(width, height);
    Open(QuickStartScene::NAME);
  }
};

TEST_F(QuickStartSceneTest, ATapOnALevelMakesItTheCurrentOneAndOpensTheSmallPuzzleScene) {
  for (const int level : {1, 3, 5}) {
    SCOPED_TRACE("level " + std::to_string(level));
    StartOver();
    OpenQuickStart();
    EXPECT_TRUE(TouchOn()) << "it takes taps from its first frame";
    pointer.Tap(std::to_string(level));
    const std::int64_t tapped = Frame();
    EXPECT_EQ(StateControllerScript::GetCurrentLevel(), level);
    EXPECT_FALSE(TouchOn());
    EXPECT_THAT(Heard("click"), ElementsAre(Played{tapped, 1.0f}));
    ASSERT_TRUE(harness.RunUntil(
        [] { return SceneManager::CurrentSceneName() == SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME; }));
    // A frame for the change to begin, then the 0.5 s fade.
    EXPECT_EQ(Frame(), tapped + 1 + 30);
    EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), 1) << "nothing is unlocked by the way in";
  }
}

TEST_F(QuickStartSceneTest, TheBackKeyLeavesTheApp) {
  OpenQuickStart();
  harness.RunSeconds(0.5);
  pointer.Back();
  EXPECT_TRUE(Engine::Platform::QuitRequested());
}

TEST_F(QuickStartSceneTest, TheLevelsHoldTheFloorsOnEveryScreenShape) {
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 768}, {1920, 1080}, {2400, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    StartOver();
    OpenQuickStart(width, height);
    harness.RunSeconds(1);
    TestSupport::ExpectButtonsWithinTheFloors({"1", "2", "3", "4", "5"}, 120);
    TestSupport::ExpectTextsWithinTheFloors(40);
  }
}

}  // namespace
}  // namespace MenusTest
