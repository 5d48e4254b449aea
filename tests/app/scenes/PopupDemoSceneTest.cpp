// The popup demo, run headless at 60 Hz: the introduction comes up over the darkened
// scene on the first frame, and each popup the child closes is followed half a second
// later by the next one.
#include "scenes/PopupDemoScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "scenes/PopupBuilder.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/SequencePopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale::Scenes {
namespace {

// The popup must already be built when this runs, since neither the object found nor its text
// component is checked for null.
std::string Title(const char* popup) {
  return Engine::GameObject::Find(PopupBuilder::PartName(popup, "Title"))->GetComponent<Engine::Text>()->text;
}

TEST(PopupDemoSceneTest, ThePopupsFollowEachOtherAsTheChildClosesThem) {
  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer(harness);
  // Chosen before the scene is registered and loaded, because the title checks further down
  // compare German texts.
  Engine::Headless::Device::SetLanguage(Engine::SystemLanguage::German);
  PopupDemoScene::Register();
  harness.LoadScene(PopupDemoScene::NAME);
  harness.RunFrames(1);
  ASSERT_TRUE(IntroPopupPanelScript::Instance()->IsOpen());
  EXPECT_EQ(Title(PopupBuilder::INTRO_POPUP), "FREIER MODUS");

  std::vector<std::string> opened;
  // Subscribed only once the introduction is already up, so its first opening isn't recorded and
  // an "intro" in the list means it opened again. The handlers write to `opened` by reference, so
  // it is declared first and outlives them.
  Engine::Subscriptions subscriptions;
  subscriptions.Add(HeadphonesPopupPanelScript::HeadphonesPopupOpen, [&] { opened.push_back("headphones"); });
  subscriptions.Add(VolumePopupPanelScript::VolumePopupOpen, [&] { opened.push_back("volume"); });
  subscriptions.Add(SequencePopupPanelScript::SequencePopupOpen, [&] { opened.push_back("transfer"); });
  subscriptions.Add(IntroPopupPanelScript::IntroPopupOpen, [&] { opened.push_back("intro"); });

  harness.RunSeconds(1);
  pointer.Tap(PopupBuilder::PartName(PopupBuilder::INTRO_POPUP, "ConfirmButton"));
  ASSERT_FALSE(IntroPopupPanelScript::Instance()->IsOpen());
  // Half a second is 30 frames at 60 Hz, the gap before the next popup.
  harness.RunSeconds(0.5);
  EXPECT_THAT(opened, testing::ElementsAre("headphones"));
  EXPECT_EQ(Title(PopupBuilder::HEADPHONES_POPUP), "KEINE KOPFHÖRER");
  // Round one closes headphones and brings volume, round two closes volume and brings transfer,
  // round three closes transfer and brings the introduction back.
  for (int i = 0; i < 3; ++i) {
    harness.RunSeconds(1);
    // A fixed point rather than a named button closes these three popups.
    pointer.TapAt({40, 40});
    harness.RunSeconds(0.5);
  }
  // The match is exact, so a popup skipped, repeated or out of turn fails here.
  EXPECT_THAT(opened, testing::ElementsAre("headphones", "volume", "transfer", "intro"));
}

}  // namespace
}  // namespace Tarnvale::Scenes
