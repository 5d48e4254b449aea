// The headless platform under the harness: installed whole, so that no test meets a null
// service; made afresh by every reset within a test; gone with the harness, after which
// nothing of it passes for the runtime's own services.
#include "engine/backend/headless/HeadlessPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/device/BridgeRef.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/DisplaySettings.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/SystemVolume.h"
#include "engine/storage/Prefs.h"

namespace {

using Engine::AudioStream;
using Engine::PlatformBridge;
using Engine::Headless::Device;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;
using testing::ElementsAre;
using testing::IsEmpty;

// Every service once, as the app uses them; true when the headset detector answered.
bool UseEveryService() {
  // The clip's name, "tone", is what the loudspeaker is later asked for.
  auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
  source->SetClip(std::make_shared<Engine::AudioClip>(Engine::AudioClip::Silent("tone", 0.5)));
  source->Play();
  (void)Engine::SystemVolume::Current().Level(AudioStream::Music);
  (void)Engine::DeviceLocale::Language();
  // Leaves a key behind on purpose: the test looks for it after the reset.
  Engine::Prefs::SetInt("MaxLevel", 2);
  Engine::DisplaySettings::SetSleepTimeout(Engine::DisplaySettings::NEVER_SLEEP);
  auto& bridge = PlatformBridge::Current();
  // A chain in which each call needs the reference before it: the player class gives the activity,
  // and the activity is handed to the new detector. The references belong to locals of this
  // function, and the test expects none to be live once it has returned.
  Engine::BridgeRef player(bridge, bridge.FindClass(PlatformBridge::PLAYER_CLASS));
  Engine::BridgeRef activity(bridge, bridge.GetStaticObjectField(player.Get(), PlatformBridge::CURRENT_ACTIVITY_FIELD));
  Engine::BridgeRef detector(bridge, bridge.NewObject(PlatformBridge::HEADSET_DETECTOR_CLASS, {activity.Get()}));
  return bridge.CallBooleanMethod(detector.Get(), PlatformBridge::DETECT_METHOD);
}

TEST(HeadlessPlatformTest, LeavesOnlyTheTextMeasurerAndTheDrawingToTheRuntime) {
  // Compares the whole list in order, so a service that newly goes missing fails here, and so does
  // one of these two being supplied.
  EXPECT_THAT(Engine::Headless::Services().Missing(), ElementsAre("textMeasurer", "render"));
}

TEST(HeadlessPlatformTest, NoNullServiceSpeaksUnderTheHarnessAndEveryResetStartsAFreshDevice) {
  Harness harness;
  // These three settings differ from what a fresh device reports (English, volume 1, no headset),
  // so a value that outlived the reset would show.
  Device::SetLocale("it");
  Device::SetVolume(0.2f);
  Device::SetHeadsetPlugged(true);
  EXPECT_TRUE(UseEveryService());
  harness.RunFrames(1);
  EXPECT_THAT(Loudspeaker::Current().Sounding(), ElementsAre("tone"));
  // An empty log is the sign that no null service answered.
  EXPECT_THAT(Engine::Log::Lines(), IsEmpty());
  EXPECT_TRUE(Engine::Platform::IsEditor());
  EXPECT_FALSE(Engine::Platform::IsMobile());

  // The next case of a table: nothing of the case before is left.
  Engine::Application::Reset();
  // The checks up to the stored key must come before the second UseEveryService, which plays the
  // clip and stores the key again.
  EXPECT_THAT(Loudspeaker::Current().Sounds(), IsEmpty());
  EXPECT_EQ(Engine::DeviceLocale::Language(), Engine::SystemLanguage::English);
  EXPECT_FLOAT_EQ(Engine::SystemVolume::Current().Level(AudioStream::Music), 1.0f);
  EXPECT_FALSE(Engine::Prefs::HasKey("MaxLevel"));
  // False because the headset plugged in above went with the old device; the detector itself still
  // has to be reachable.
  EXPECT_FALSE(UseEveryService());
  EXPECT_EQ(Device::LiveBridgeReferences(), 0);
  EXPECT_TRUE(Engine::Platform::IsEditor());
  EXPECT_THAT(Engine::Log::Lines(), IsEmpty());
}

TEST(HeadlessPlatformTest, OnceTheHarnessIsGoneNothingHeadlessIsLeft) {
  { Harness harness; }
  // The inner braces have ended the harness by now. A quiet fallback to some other object would
  // not do: each accessor has to throw.
  EXPECT_THROW(Loudspeaker::Current(), std::logic_error);
  EXPECT_THROW(Device::Locale(), std::logic_error);
  EXPECT_THROW(Device::Volume(), std::logic_error);
  EXPECT_THROW(Device::Bridge(), std::logic_error);
}

// The end of the inner harness must hand the platform back to the outer one, not clear it.
TEST(HeadlessPlatformTest, AHarnessInsideAnotherLeavesTheOuterOneOnTheHeadlessPlatform) {
  Harness outer;
  { Harness inner; }
  EXPECT_NO_THROW(Loudspeaker::Current());
  // Looking before and after the reset tells two things apart: that the outer services are back,
  // and that a reset still makes headless ones.
  Engine::Application::Reset();
  EXPECT_NO_THROW(Device::Locale());
  EXPECT_NO_THROW(Loudspeaker::Current());
}

}  // namespace
