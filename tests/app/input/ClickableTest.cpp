/*
 * Drives buttons in small scenes built on the spot through scripted presses, and checks what they
 * raise, log and set off. The first fixture runs its cases once with a mouse and once with touch:
 * its builder fills in the button pointers, Watch hooks both the button's own events and the
 * static ones of the input manager, and all of them append to one list, so the order across both
 * sources can be compared. The second fixture leaves loading to each case, because the target
 * scene and the delay differ, and times the scene change in frames.
 */
#include "input/ClickableObjectScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "input/ChangeSceneButtonScript.h"
#include "input/InputManager.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneManager.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Headless::PointerScript;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> InputLines() {
  std::vector<std::string> lines;
  for (const auto& line : Engine::Log::Lines())
    if (line.starts_with("INPUT: ")) lines.push_back(line);
  return lines;
}

// A scene with its frame and a canvas holding one button.
class ClickableTest : public testing::TestWithParam<PointerScript::Device> {
 protected:
  // The builder runs during the load and sets button and clickable, which are null until then. The
  // log is cleared after the first frame, so InputLines returns only what a case itself causes.
  void SetUp() override {
    Scenes::RegisterAppScenes();
    Engine::Scenes::Register("Buttons", [this] {
      Scenes::SceneBasics::BuildSceneFrame();
      GameObject* canvas = TestSupport::MakeCanvas("Canvas");
      button = TestSupport::MakeBox("Button", canvas, {400, 400}, {200, 100});
      clickable = button->AddComponent<ClickableObjectScript>();
      // Its x lies 1000 from the button's while both are 200 wide, so the two boxes cannot overlap
      // and a release here is off the button.
      TestSupport::MakeBox("Beside", canvas, {1400, 400}, {200, 100});
    });
    harness.LoadScene("Buttons");
    harness.RunFrames(1);
    Engine::Log::Clear();
  }
  // Own events as "own X", the manager's as "manager X(object)".
  void Watch() {
    subs.Add(clickable->PointerDown, [this] { seen.push_back("own PointerDown"); });
    subs.Add(clickable->PointerUp, [this] { seen.push_back("own PointerUp"); });
    subs.Add(clickable->Clicked, [this] { seen.push_back("own Clicked"); });
    // Makes a handler per event name; the name is copied into it, since the handler is called long
    // after this lambda has returned.
    const auto manager = [this](std::string what) {
      return [this, what](GameObject* o) { seen.push_back("manager " + what + "(" + o->Name() + ")"); };
    };
    subs.Add(InputManager::ClickHandler::PointerDown, manager("PointerDown"));
    subs.Add(InputManager::ClickHandler::PointerUp, manager("PointerUp"));
    subs.Add(InputManager::ClickHandler::Clicked, manager("Clicked"));
  }

  Engine::Headless::Harness harness;
  PointerScript pointer{harness, GetParam()};
  GameObject* button = nullptr;
  ClickableObjectScript* clickable = nullptr;
  std::vector<std::string> seen;
  // Declared last and so destroyed first, while the list its handlers write to still exists.
  Engine::Subscriptions subs;
};

TEST_P(ClickableTest, ATapRaisesDownUpAndClickEachOwnEventBeforeTheManagers) {
  Watch();
  pointer.Press("Button");
  EXPECT_THAT(seen, ElementsAre("own PointerDown", "manager PointerDown(Button)"));
  pointer.Release();
  // The list is not cleared after the press, so its first two entries appear again here.
  EXPECT_THAT(seen, ElementsAre("own PointerDown", "manager PointerDown(Button)", "own PointerUp",
                                "manager PointerUp(Button)", "own Clicked", "manager Clicked(Button)"));
  EXPECT_THAT(InputLines(), ElementsAre("INPUT: <Button> object clicked."));
}

TEST_P(ClickableTest, AReleaseBesideTheButtonIsAnUpWithoutAClick) {
  Watch();
  pointer.Drag("Button", "Beside");
  EXPECT_THAT(seen, ElementsAre("own PointerDown", "manager PointerDown(Button)", "own PointerUp",
                                "manager PointerUp(Button)"));
  EXPECT_THAT(InputLines(), IsEmpty());
}

TEST_P(ClickableTest, WithTouchDisabledTheOverlaySwallowsATapWhileTheBackKeyStillWorks) {
  Watch();
  int escapes = 0;
  subs.Add(InputManager::KeyboardHandler::EscapeKeyDown, [&] { ++escapes; });
  InputManager::DisableTouch();
  pointer.Tap("Button");
  // Not even a PointerDown gets through, so the tap is stopped before the button and not merely
  // denied its click.
  EXPECT_THAT(seen, IsEmpty());
  pointer.Back();
  EXPECT_EQ(escapes, 1);

  InputManager::EnableTouch();
  pointer.Tap("Button");
  EXPECT_THAT(seen, testing::Contains("manager Clicked(Button)"));
}

INSTANTIATE_TEST_SUITE_P(Devices, ClickableTest,
                         testing::Values(PointerScript::Device::Mouse, PointerScript::Device::Touch),
                         [](const testing::TestParamInfo<PointerScript::Device>& p) {
                           // The device name becomes the suffix of the test name, so a failure
                           // shows which pointer it came from.
                           return std::string(PointerScript::DeviceName(p.param));
                         });

class ChangeSceneButtonTest : public testing::Test {
 protected:
  void Load(const std::string& nextScene, float delay) {
    Engine::Scenes::Register("Menu", [nextScene, delay] {
      Scenes::SceneBasics::BuildSceneFrame();
      GameObject* canvas = TestSupport::MakeCanvas("Canvas");
      GameObject* go = TestSupport::MakeBox("Go", canvas, {960, 540}, {200, 100});
      go->AddComponent<ClickableObjectScript>();
      auto* button = go->AddComponent<ChangeSceneButtonScript>();
      button->nextScene = nextScene;
      button->delay = delay;
    });
    harness.LoadScene("Menu");
    harness.RunFrames(1);
  }
  void SetUp() override { Scenes::RegisterAppScenes(); }
  Engine::Headless::Harness harness;
  PointerScript pointer{harness};
};

TEST_F(ChangeSceneButtonTest, WithoutANextSceneAClickQuitsTheApp) {
  Load("", 0.5f);
  pointer.Tap("Go");
  EXPECT_TRUE(Engine::Platform::QuitRequested());
  // Touch stays on when quitting, whereas a scene change turns it off at the click.
  EXPECT_TRUE(InputManager::TouchEvents());
}

TEST_F(ChangeSceneButtonTest, WithASceneAClickStartsTheChangeAfterTheDelay) {
  Load("FreeMode", 0.5f);
  std::vector<std::int64_t> exitFrames;
  auto sub = SceneManager::SceneExit.Subscribe([&] { exitFrames.push_back(Engine::Time::FrameCount()); });
  pointer.Tap("Go");
  const auto clickFrame = Engine::Time::FrameCount();
  EXPECT_FALSE(InputManager::TouchEvents());
  harness.RunUntil([] { return SceneManager::CurrentSceneName() == "FreeMode"; });
  // The delay of 0.5 s is 30 frames at 60 a second: a click on frame 10 gives the exit on frame 40
  // and the new scene on frame 70.
  EXPECT_THAT(exitFrames, ElementsAre(clickFrame + 30));
  EXPECT_EQ(Engine::Time::FrameCount(), clickFrame + 60);
  EXPECT_FALSE(Engine::Platform::QuitRequested());
  // The event is static and the handler refers to a local vector, so it is detached before that
  // vector goes.
  sub.Unsubscribe();
}

}  // namespace
}  // namespace Tarnvale
