// The entry scene that opens the first puzzle levels directly: a click on a level object
// makes it the current level, and every click leaves for the small puzzle scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "input/ClickableObjectScript.h"
#include "menus/fakesplash/GameControllerScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "support/UiTree.h"

namespace MenusTest {
namespace {

using Tarnvale::SceneManager;
using Tarnvale::SceneObjectName;
using Tarnvale::StateControllerScript;
using testing::ElementsAre;

constexpr const char* kScene = "LevelEntry";

// The object's name carries the level, "1" to "5", while "Title" is clickable but names none.
// Centres are 200 apart and boxes 150 wide, so neighbours leave a gap of 50 and a tap hits just
// one.
void BuildScene() {
  Tarnvale::Scenes::SceneBasics::BuildSceneFrame();
  Tarnvale::Scenes::PopupBuilder::BuildPopupServices();
  Engine::GameObject::Create("Services")->AddComponent<StateControllerScript>();
  Engine::GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  for (int level = 1; level <= 5; ++level)
    TestSupport::MakeBox(std::to_string(level), canvas, {200.0f * static_cast<float>(level), 540}, {150, 150})
        ->AddComponent<Tarnvale::ClickableObjectScript>();
  TestSupport::MakeBox("Title", canvas, {960, 900}, {600, 150})->AddComponent<Tarnvale::ClickableObjectScript>();
  Engine::GameObject::Create("GameController")->AddComponent<Tarnvale::GameFakeSplash::GameControllerScript>();
}

class FakeSplashTest : public MenuFixture {
 protected:
  // The small puzzle scene is registered as a plain one so that the exit has somewhere to arrive.
  void RegisterScenes() override {
    Engine::Scenes::Register(kScene, BuildScene);
    RegisterPlainScene(SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME);
  }
};

// In the table a storedBefore of 0 means nothing is stored. The "5" row shows a click replacing a
// stored 2, the "Title" row a click leaving it alone.
TEST_F(FakeSplashTest, AClickChoosesTheLevelItStandsForAndOpensTheSmallPuzzleScene) {
  const struct {
    const char* clicked;
    int storedBefore;
    int currentAfter;
  } cases[] = {
      {"1", 0, 1}, {"3", 0, 3}, {"5", 2, 5}, {"Title", 2, 2},  // no level: the stored one stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicked);
    // A case must not inherit the level or the clicks of the one before: a 0 writes nothing, and
    // exactly one click is expected.
    StartOver();
    // Stored before the scene opens, so the controller finds it from its first frame.
    if (c.storedBefore) StateControllerScript::SetCurrentLevel(c.storedBefore);
    Open(kScene);
    ASSERT_TRUE(TouchOn()) << "input is on from the first frame";
    std::vector<std::int64_t> exits;
    auto s = SceneManager::SceneExit.Subscribe([&] { exits.push_back(Frame()); });

    pointer.Tap(c.clicked);
    const std::int64_t clicked = Frame();
    EXPECT_EQ(StateControllerScript::GetCurrentLevel(), c.currentAfter);
    // Input goes off with the click itself, while the scene exit is expected one frame later.
    EXPECT_FALSE(TouchOn());
    EXPECT_THAT(Heard("click"), testing::SizeIs(1));
    ASSERT_TRUE(harness.RunUntil(
        [] { return Engine::Scenes::ActiveScene().Name() == SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME; }, 60));
    EXPECT_THAT(exits, ElementsAre(clicked + 1));
  }
}

}  // namespace
}  // namespace MenusTest
