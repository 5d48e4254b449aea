/*
 * Tests the helpers built on top of the input manager: the back key as a way to quit or change
 * scene, the back key as a shortcut for the home button, and clicks that land outside an object.
 * The back key tests watch the quit request, the touch flag and the current scene, while the home
 * button tests record the names that arrive through the manager's click event. The outside click
 * tests count notifications and run with both mouse and touch. Each fixture has its own harness,
 * and the scripted pointer drives it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "input/BackButtonScript.h"
#include "input/ClickOutsideScript.h"
#include "input/HomeBackButtonScript.h"
#include "input/InputManager.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Headless::PointerScript;

class BackButtonTest : public testing::Test {
 protected:
  void Load(const std::string& backScene) {
    // The builder keeps its own copy of the name, so it does not depend on Load's parameter still
    // being alive when it runs.
    Engine::Scenes::Register("WithBack", [backScene] {
      Scenes::SceneBasics::BuildSceneFrame();
      // The scene name is assigned right after the component is added, before the first frame
      // runs.
      GameObject::Create("Back")->AddComponent<BackButtonScript>()->backScene = backScene;
    });
    harness.LoadScene("WithBack");
    harness.RunFrames(1);
  }
  // Makes the app's scenes known, so that "SplashScene" can be loaded as a destination. Load then
  // registers the test's own scene.
  void SetUp() override { Scenes::RegisterAppScenes(); }
  Engine::Headless::Harness harness;
  PointerScript pointer{harness};
};

TEST_F(BackButtonTest, WithoutABackSceneTheBackButtonQuitsTheApp) {
  Load("");
  // Guards the check after the key press: loading the scene must not have asked to quit already.
  EXPECT_FALSE(Engine::Platform::QuitRequested());
  pointer.Back();
  EXPECT_TRUE(Engine::Platform::QuitRequested());
  EXPECT_TRUE(InputManager::TouchEvents());  // no scene change began
}

TEST_F(BackButtonTest, WithABackSceneItChangesSceneAtOnce) {
  Load("SplashScene");
  int exits = 0;
  auto sub = SceneManager::SceneExit.Subscribe([&] { ++exits; });
  pointer.PressKey(Engine::Key::Escape);
  // Touch going off is the sign that the change has begun; SceneExit itself follows one frame
  // later.
  EXPECT_FALSE(InputManager::TouchEvents());
  EXPECT_EQ(exits, 0);
  pointer.ReleaseKey(Engine::Key::Escape);
  EXPECT_EQ(exits, 1);  // no delay: the frame after the press
  // Stops one frame short, so the two scene checks pin the switch to exactly the thirtieth frame
  // after the exit event.
  harness.RunFrames(29);
  EXPECT_EQ(SceneManager::CurrentSceneName(), "WithBack");
  harness.RunFrames(1);  // the overlay's fader time after the scene exit
  EXPECT_EQ(SceneManager::CurrentSceneName(), "SplashScene");
  EXPECT_FALSE(Engine::Platform::QuitRequested());
  // The callback refers to the local counter, so it is detached before the test returns.
  sub.Unsubscribe();
}

TEST_F(BackButtonTest, AnInactiveBackButtonDoesNotListen) {
  Load("");
  BackButtonScript::Instance()->gameObject().SetActive(false);
  pointer.Back();
  EXPECT_FALSE(Engine::Platform::QuitRequested());
  // Instance() still finds the script while its object is inactive. Activating it again must
  // restore the listening.
  BackButtonScript::Instance()->gameObject().SetActive(true);
  pointer.Back();
  EXPECT_TRUE(Engine::Platform::QuitRequested());
}

// On a screen with a home button the back key clicks it, through the click every
// controller hears; while touch is off it does nothing, as the home button takes no tap
// then either.
class HomeBackButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Scenes::Register("WithHome", [] {
      Scenes::SceneBasics::BuildSceneFrame();
      GameObject::Create("Back")->AddComponent<HomeBackButtonScript>();
      TestSupport::MakeBox(SceneObjectName::HOME_BUTTON, TestSupport::MakeCanvas("Canvas"), {100, 980}, {130, 130});
    });
    harness.LoadScene("WithHome");
    harness.RunFrames(1);
    // Listens to the manager's event and not to the button, since that is where the click has to
    // arrive. No click script is added to the button in this fixture.
    sub = InputManager::ClickHandler::Clicked.Subscribe([this](GameObject* o) { clicked.push_back(o->Name()); });
  }
  Engine::Headless::Harness harness;
  PointerScript pointer{harness};
  std::vector<std::string> clicked;
  Engine::Subscription sub;
};

TEST_F(HomeBackButtonTest, TheBackKeyClicksTheHomeButtonAndNeverQuits) {
  pointer.Back();
  EXPECT_THAT(clicked, testing::ElementsAre(SceneObjectName::HOME_BUTTON));
  EXPECT_FALSE(Engine::Platform::QuitRequested());
}

TEST_F(HomeBackButtonTest, WhileTouchIsOffTheBackKeyDoesNothing) {
  InputManager::DisableTouch();
  pointer.Back();
  EXPECT_THAT(clicked, testing::IsEmpty());
  InputManager::EnableTouch();
  pointer.Back();
  // Exactly one entry: the key press made while touch was off is neither kept nor replayed once
  // touch returns.
  EXPECT_THAT(clicked, testing::ElementsAre(SceneObjectName::HOME_BUTTON));
}

TEST_F(HomeBackButtonTest, WithoutAHomeButtonTheBackKeyDoesNothing) {
  // An inactive button counts as none, and the key must not fall back to quitting the app either.
  GameObject::Find(SceneObjectName::HOME_BUTTON)->SetActive(false);
  pointer.Back();
  EXPECT_THAT(clicked, testing::IsEmpty());
  EXPECT_FALSE(Engine::Platform::QuitRequested());
}

// Works without a registered scene: the popup and a box beside it are made directly, and one frame
// lets the script start before input arrives.
class ClickOutsideTest : public testing::TestWithParam<PointerScript::Device> {
 protected:
  void SetUp() override {
    canvas = TestSupport::MakeCanvas("Canvas");
    popup = TestSupport::MakeBox("Popup", canvas, {960, 540}, {400, 300});
    TestSupport::MakeBox("Beside", canvas, {200, 200}, {100, 100});
    subscription = popup->AddComponent<ClickOutsideScript>()->ClickedOutside.Subscribe([this] { ++outside; });
    harness.RunFrames(1);
  }
  Engine::Headless::Harness harness;
  PointerScript pointer{harness, GetParam()};
  GameObject* canvas = nullptr;
  GameObject* popup = nullptr;
  int outside = 0;
  Engine::Subscription subscription;
};

TEST_P(ClickOutsideTest, AReleaseInsideRaisesNothingAndOneOutsideRaisesOnce) {
  pointer.Tap("Popup");
  // The popup spans x 760 to 1160 and y 390 to 690, so this tap at (1150, 400) is 10 pixels inside
  // two of its edges.
  pointer.TapAt({960 + 190, 540 - 140});  // just inside the corner
  EXPECT_EQ(outside, 0);

  pointer.Press("Beside");
  harness.RunFrames(3);
  EXPECT_EQ(outside, 0);  // only the release counts
  pointer.Release();
  EXPECT_EQ(outside, 1);
  // Idle frames after the release must not report the same click again.
  harness.RunFrames(3);
  EXPECT_EQ(outside, 1);
}

TEST_P(ClickOutsideTest, WhereTheReleaseLandsDecidesNotWhereThePressBegan) {
  pointer.Drag("Popup", "Beside");
  EXPECT_EQ(outside, 1);
  pointer.Drag("Beside", "Popup");
  // Still 1 from the first drag: this one began outside but was released inside the popup.
  EXPECT_EQ(outside, 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, ClickOutsideTest,
                         testing::Values(PointerScript::Device::Mouse, PointerScript::Device::Touch),
                         [](const testing::TestParamInfo<PointerScript::Device>& p) {
                           return std::string(PointerScript::DeviceName(p.param));
                         });

}  // namespace
}  // namespace Tarnvale
