/*
 * Drives the controller demo scene headless with key presses and taps, and checks the popups,
 * labels and home button that answer them. The fixture records popup events in order in one list
 * and starts its tests after the scene's initial delay, so they compare the whole history so far,
 * not just the latest event. The opening test builds its own harness, because it has to act before
 * that delay is over.
 */
#include "scenes/ControllerDemoScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/ControllerDemoScript.h"
#include "demo/DeviceKeysScript.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "scenes/SceneList.h"
#include "shell/SceneObjectName.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale {
namespace {

using Demo::ControllerDemoScript;
using Demo::DeviceKeysScript;
using Engine::GameObject;
using Engine::Headless::Harness;
using Engine::Headless::PointerScript;
using testing::ElementsAre;

// Reads the text as it is now, so call it again after each key. The scene must hold an active
// object of that name with a Text on it.
std::string Label(const char* name) { return GameObject::Find(name)->GetComponent<Engine::Text>()->text; }

class ControllerDemoTest : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::RegisterScenes();
    // Subscribed before the scene loads, so a popup that opened or closed during loading would
    // show up in the list and fail the first ElementsAre.
    subs_.Add(HeadphonesPopupPanelScript::HeadphonesPopupOpen, [this] { seen.push_back("headphones open"); });
    subs_.Add(HeadphonesPopupPanelScript::HeadphonesPopupClose, [this] { seen.push_back("headphones close"); });
    subs_.Add(VolumePopupPanelScript::VolumePopupOpen, [this] { seen.push_back("volume open"); });
    subs_.Add(VolumePopupPanelScript::VolumePopupClose, [this] { seen.push_back("volume close"); });
    harness.LoadScene(Scenes::ControllerDemoScene::NAME);
    harness.RunSeconds(ControllerDemoScript::INITIAL_START_DELAY);
  }

  Harness harness;
  PointerScript pointer{harness};
  std::vector<std::string> seen;

 private:
  // Declared last and so destroyed first: the handlers write to seen through this, and must be
  // gone before the list is.
  Engine::Subscriptions subs_;
};

TEST_F(ControllerDemoTest, TheHeadsetKeyOpensAndClosesTheHeadphonesPopup) {
  EXPECT_EQ(Label("Headset"), "HEADPHONES: OUT");
  pointer.TapKey(DeviceKeysScript::HEADSET_KEY);
  EXPECT_THAT(seen, ElementsAre("headphones open"));
  EXPECT_TRUE(HeadphonesPopupPanelScript::Instance()->IsOpen());
  EXPECT_EQ(Label("Headset"), "HEADPHONES: IN (THE TOY CANNOT HEAR)");

  pointer.TapKey(DeviceKeysScript::HEADSET_KEY);
  EXPECT_THAT(seen, ElementsAre("headphones open", "headphones close"));
  EXPECT_FALSE(HeadphonesPopupPanelScript::Instance()->IsOpen());
  EXPECT_EQ(Label("Headset"), "HEADPHONES: OUT");
}

TEST_F(ControllerDemoTest, TheVolumePopupOpensAsTheVolumeKeysCrossTheThresholdDownwards) {
  EXPECT_EQ(Label("Volume"), "VOLUME: 100 % (AT LEAST 60 %)");
  // One press takes the volume from 100 % to 30 %, past the threshold of 60 %, and that crossing
  // opens the popup.
  pointer.TapKey(DeviceKeysScript::VOLUME_DOWN_KEY);
  EXPECT_THAT(seen, ElementsAre("volume open"));
  EXPECT_EQ(Label("Volume"), "VOLUME: 30 % (BELOW 60 %)");
  // Lower still is no new crossing.
  pointer.TapKey(DeviceKeysScript::VOLUME_DOWN_KEY);
  EXPECT_THAT(seen, ElementsAre("volume open"));

  // Going up closes the popup, which also makes the next press down a new crossing, so the list
  // gains a close and a second open.
  pointer.TapKey(DeviceKeysScript::VOLUME_UP_KEY);
  EXPECT_FALSE(VolumePopupPanelScript::Instance()->IsOpen());
  pointer.TapKey(DeviceKeysScript::VOLUME_DOWN_KEY);
  EXPECT_THAT(seen, ElementsAre("volume open", "volume close", "volume open"));
  EXPECT_TRUE(VolumePopupPanelScript::Instance()->IsOpen());
}

// The same press down that opens the volume popup in the test above adds nothing to the list here.
TEST_F(ControllerDemoTest, VolumeKeysDoNothingWhileTheHeadphonesAreIn) {
  pointer.TapKey(DeviceKeysScript::HEADSET_KEY);
  pointer.TapKey(DeviceKeysScript::VOLUME_DOWN_KEY);
  EXPECT_THAT(seen, ElementsAre("headphones open"));
  EXPECT_FALSE(VolumePopupPanelScript::Instance()->IsOpen());
}

TEST(ControllerDemoOpeningTest, TheHomeButtonAnswersOnceTheOpeningIsOverAndLeadsToTheMainMenu) {
  Harness harness;
  PointerScript pointer{harness};
  Scenes::RegisterScenes();
  harness.LoadScene(Scenes::ControllerDemoScene::NAME);
  harness.RunFrames(1);
  int heard = 0;
  auto subscription = ControllerDemoScript::HomeButtonClicked.Subscribe([&] { ++heard; });
  // Only one frame has run, so this tap falls within the opening and must not raise the event.
  pointer.Tap(SceneObjectName::HOME_BUTTON);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(ControllerDemoScript::Instance()->IsReady());

  // An assertion, not an expectation: a second tap before the scene is ready would say nothing
  // about the button.
  ASSERT_TRUE(harness.RunUntil([] { return ControllerDemoScript::Instance()->IsReady(); }));
  pointer.Tap(SceneObjectName::HOME_BUTTON);
  EXPECT_EQ(heard, 1);
  // The scene change may take some frames after the click, so the harness runs on until the active
  // scene has the new name.
  EXPECT_TRUE(
      harness.RunUntil([] { return Engine::Scenes::ActiveScene().Name() == SceneObjectName::SPLASH_SCENE_NAME; }));
}

}  // namespace
}  // namespace Tarnvale
