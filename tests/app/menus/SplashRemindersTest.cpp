// The main menu on a platform that can read neither the headphones nor the volume (a web
// page): the first visit reminds instead of checking, the headphones notice first and
// then the volume notice, each dismissed by a tap, and the dragon roars once the last has
// closed; what the device seems to say is never acted on, then or later.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SplashRig.h"
#include "engine/backend/headless/Device.h"
#include "menus/splash/DeviceRemindersScript.h"
#include "shell/SceneObjectName.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"

namespace MenusTest {
namespace {

using Engine::Headless::Device;
using Tarnvale::DeviceVolumeControllerScript;
using Tarnvale::HeadphoneControllerScript;
using Tarnvale::Splash::DeviceRemindersScript;
using Tarnvale::Splash::GameControllerScript;
using testing::ElementsAre;
using testing::IsEmpty;

// The menu opens in frame 1; the checks, and the reminders in their place, 0.4 s later.
constexpr std::int64_t kCheckFrame = 1 + 24;
constexpr Engine::Vec2 kDarkBackground{40, 40};

std::string At(std::int64_t frame, const char* what) { return std::to_string(frame) + " " + what; }

class SplashRemindersTest : public SplashFixture {
 protected:
  // A page: what the scripted device says of the headphones and the volume is a guess
  // that would fail both checks.
  void ReadNothing() {
    Device::SetReadings(false, false);
    Device::SetHeadsetPlugged(true);
    Device::SetVolume(0.3f);
  }
  // Opens the menu and closes both reminders as a child does, each once it has opened.
  void DismissReminders() {
    OpenSplash();
    harness.RunSeconds(1);
    pointer.TapAt(kDarkBackground);
    harness.RunSeconds(1);
    pointer.TapAt(kDarkBackground);
  }
};

TEST_F(SplashRemindersTest, TheFirstVisitRemindsOfTheHeadphonesThenOfTheVolumeAndTheDragonRoarsAfterBoth) {
  ReadNothing();
  RoarNotices roars;
  PopupNotices popups;
  OpenSplash();
  EXPECT_TRUE(DeviceRemindersScript::Due());
  harness.RunFrames(kCheckFrame - 2);
  EXPECT_THAT(popups.seen, IsEmpty());

  harness.RunFrames(1);
  EXPECT_THAT(popups.seen, ElementsAre(At(kCheckFrame, "headphones open")));
  harness.RunSeconds(1);
  EXPECT_THAT(roars.frames, IsEmpty()) << "the roar waits for the reminders";

  pointer.TapAt(kDarkBackground);
  const std::int64_t headphonesClosed = Frame();
  EXPECT_THAT(popups.seen, ElementsAre(At(kCheckFrame, "headphones open"), At(headphonesClosed, "headphones close"),
                                       At(headphonesClosed, "volume open")));
  harness.RunSeconds(1);
  EXPECT_THAT(roars.frames, IsEmpty());

  pointer.TapAt(kDarkBackground);
  const std::int64_t volumeClosed = Frame();
  EXPECT_EQ(popups.seen.back(), At(volumeClosed, "volume close"));
  EXPECT_THAT(roars.frames, ElementsAre(volumeClosed));
  EXPECT_FALSE(DeviceRemindersScript::Pending());
  EXPECT_TRUE(Controller().IsHeadphoneCheckPerformed());
  EXPECT_TRUE(Controller().IsVolumeCheckPerformed());
  harness.RunSeconds(2);
  EXPECT_EQ(popups.seen.size(), 4u) << "nothing else opens";
}

TEST_F(SplashRemindersTest, WhatThePlatformCannotReadIsNeverActedOn) {
  ReadNothing();
  DismissReminders();
  ASSERT_FALSE(DeviceRemindersScript::Pending());

  // The monitors neither ask nor listen: the guesses read as fine, and nothing the device
  // seems to report reaches the scene.
  EXPECT_EQ(Device::DetectCalls(), 0);
  EXPECT_FALSE(HeadphoneControllerScript::Instance()->AreHeadphonesConnected());
  EXPECT_EQ(DeviceVolumeControllerScript::Instance()->GetVolumeLevel(), 1.0f);
  PopupNotices popups;
  int volumeReports = 0, headphoneReports = 0;
  Engine::Subscriptions subs;
  subs.Add(DeviceVolumeControllerScript::VolumeChanged, [&](float) { ++volumeReports; });
  subs.Add(HeadphoneControllerScript::HeadphonesChange, [&](bool) { ++headphoneReports; });
  SetVolume(0.9f);
  SetVolume(0.1f);
  Device::SetMuted(true);
  Plug(false);
  Plug(true);
  harness.RunSeconds(1);
  EXPECT_EQ(volumeReports, 0);
  EXPECT_EQ(headphoneReports, 0);
  EXPECT_THAT(popups.seen, IsEmpty());
}

TEST_F(SplashRemindersTest, ALaterVisitRoarsAtOnceWithoutReminders) {
  ReadNothing();
  DismissReminders();
  ASSERT_FALSE(DeviceRemindersScript::Pending());
  harness.RunSeconds(1);

  RoarNotices roars;
  PopupNotices popups;
  Open(Tarnvale::SceneObjectName::SPLASH_SCENE_NAME);
  EXPECT_THAT(roars.frames, ElementsAre(Frame()));
  harness.RunSeconds(2);
  EXPECT_THAT(popups.seen, IsEmpty());
}

TEST_F(SplashRemindersTest, ADeviceThatCanBeReadIsCheckedAndNotReminded) {
  RoarNotices roars;
  PopupNotices popups;
  OpenSplash();
  EXPECT_FALSE(DeviceRemindersScript::Due());
  harness.RunFrames(kCheckFrame - 1);
  EXPECT_THAT(roars.frames, ElementsAre(kCheckFrame)) << "headphones out, full volume: the checks pass";
  harness.RunSeconds(2);
  EXPECT_THAT(popups.seen, IsEmpty());
}

}  // namespace
}  // namespace MenusTest
