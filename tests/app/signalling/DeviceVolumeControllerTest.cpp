/*
 * Checks the device volume monitor against a headless device whose volume and mute state the tests
 * set by hand. Volume reports arrive on the frame thread or another one; they move the monitor's
 * stored level at once, while the static VolumeChanged event waits for the next frame. The fixture
 * subscribes to that event before a monitor exists and records what it receives. A muted stream
 * counts as level 0, and the tests move time on by running frames on the harness.
 */
#include "signalling/DeviceVolumeControllerScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/device/SystemVolume.h"

using Engine::AudioStream;
using Engine::GameObject;
using Engine::SystemVolume;
using Engine::Headless::Device;
using Engine::Headless::Harness;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

namespace Tarnvale {
namespace {

class DeviceVolumeControllerTest : public testing::Test {
 protected:
  // Besides storing the level, the handler compares thread ids, because an announcement made
  // straight from the reporting thread would otherwise look the same in the vector.
  void SetUp() override {
    subscription_ = DeviceVolumeControllerScript::VolumeChanged.Subscribe([this](float level) {
      announced.push_back(level);
      if (std::this_thread::get_id() != frameThread_) ++announcedOffTheFrameThread;
    });
  }

  static DeviceVolumeControllerScript* MakeMonitor() {
    return GameObject::Create("DeviceVolumeController")->AddComponent<DeviceVolumeControllerScript>();
  }

  // Members are destroyed in reverse order, so the subscription goes before the vector and counter
  // its handler writes to, and the harness goes last.
  Harness harness;
  std::vector<float> announced;
  int announcedOffTheFrameThread = 0;

 private:
  std::thread::id frameThread_ = std::this_thread::get_id();
  Engine::Subscription subscription_;
};

TEST_F(DeviceVolumeControllerTest, ReadsTheMediaStreamOnRequestAndListensFromTheFirstFrame) {
  Device::Volume().SetLevel(AudioStream::Music, 0.45f);
  Device::Volume().SetLevel(AudioStream::Ring, 0.9f);
  auto* monitor = MakeMonitor();
  // CurrentVolume just returns the stored level, which is 0 until GetVolumeLevel reads the device
  // or a report arrives.
  EXPECT_FLOAT_EQ(monitor->CurrentVolume(), 0.0f);
  EXPECT_EQ(SystemVolume::Current().ListenerCount(), 0u);

  EXPECT_FLOAT_EQ(monitor->GetVolumeLevel(), 0.45f);
  EXPECT_FLOAT_EQ(monitor->CurrentVolume(), 0.45f);
  Device::Volume().SetMuted(AudioStream::Music, true);
  EXPECT_FLOAT_EQ(monitor->GetVolumeLevel(), 0.0f);
  EXPECT_FLOAT_EQ(monitor->CurrentVolume(), 0.0f);

  harness.RunFrames(3);
  // Still two listeners after three frames, so they are added once and not per frame.
  EXPECT_EQ(SystemVolume::Current().ListenerCount(), 2u);
  EXPECT_THAT(announced, IsEmpty());  // neither a query nor the start announces
}

TEST_F(DeviceVolumeControllerTest, ReportFromAnotherThreadIsAnnouncedOnceOnTheNextFrame) {
  auto* monitor = MakeMonitor();
  harness.RunFrames(1);

  Device::OnOtherThread([] { Device::SetVolume(0.3f); });
  EXPECT_FLOAT_EQ(monitor->CurrentVolume(), 0.3f);
  EXPECT_THAT(announced, IsEmpty());
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(FloatEq(0.3f)));
  // Five idle frames show that the pending report is cleared once announced.
  harness.RunFrames(5);
  EXPECT_THAT(announced, ElementsAre(FloatEq(0.3f)));

  // Several reports between two frames: one announcement with the last level.
  Device::OnOtherThread([] {
    Device::SetVolume(0.2f);
    Device::SetVolume(0.9f);
  });
  Device::SetVolume(0.7f);
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(FloatEq(0.3f), FloatEq(0.7f)));
  EXPECT_EQ(announcedOffTheFrameThread, 0);
}

TEST_F(DeviceVolumeControllerTest, MutedStreamReadsZeroAndUnmutingAnnouncesItsLevel) {
  auto* monitor = MakeMonitor();
  harness.RunFrames(1);
  Device::SetVolume(0.8f);
  harness.RunFrames(1);

  Device::OnOtherThread([] { Device::SetMuted(true); });
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(monitor->GetVolumeLevel(), 0.0f);
  // The level moves while muted: still silent, still 0.
  Device::OnOtherThread([] { Device::SetVolume(0.65f); });
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(monitor->CurrentVolume(), 0.0f);
  Device::OnOtherThread([] { Device::SetMuted(false); });
  harness.RunFrames(1);

  // The second 0.0 comes from the move to 0.65 while muted: a report is announced even when the
  // level it yields equals the last one announced.
  EXPECT_THAT(announced, ElementsAre(FloatEq(0.8f), FloatEq(0.0f), FloatEq(0.0f), FloatEq(0.65f)));
  EXPECT_FLOAT_EQ(monitor->GetVolumeLevel(), 0.65f);
}

TEST_F(DeviceVolumeControllerTest, OtherStreamsChangeNothing) {
  Device::Volume().SetLevel(AudioStream::Music, 0.75f);
  auto* monitor = MakeMonitor();
  // Stores 0.75 first, so that a stray report would show as 0.1 or 0 in CurrentVolume.
  monitor->GetVolumeLevel();
  harness.RunFrames(1);
  for (AudioStream stream : {AudioStream::Ring, AudioStream::Alarm, AudioStream::Notification, AudioStream::System,
                             AudioStream::VoiceCall}) {
    SCOPED_TRACE(static_cast<int>(stream));
    Device::OnOtherThread([stream] {
      Device::SetVolume(0.1f, stream);
      Device::SetMuted(true, stream);
      Device::SetMuted(false, stream);
    });
    harness.RunFrames(1);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FLOAT_EQ(monitor->CurrentVolume(), 0.75f);
  }
  EXPECT_FLOAT_EQ(monitor->GetVolumeLevel(), 0.75f);
}

TEST_F(DeviceVolumeControllerTest, DuplicateDoesNotListenAndAGoneMonitorIsNeverCalledBack) {
  auto* monitor = MakeMonitor();
  MakeMonitor();
  harness.RunFrames(1);
  EXPECT_EQ(DeviceVolumeControllerScript::Instance(), monitor);
  // One monitor accounts for two listeners, so a listening duplicate would make the count 4.
  EXPECT_EQ(SystemVolume::Current().ListenerCount(), 2u);
  Device::SetVolume(0.5f);
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(FloatEq(0.5f)));

  GameObject::Destroy(&monitor->gameObject());
  harness.RunFrames(1);
  EXPECT_EQ(SystemVolume::Current().ListenerCount(), 0u);
  // With the monitor gone, a late callback would add a second entry to the vector.
  Device::OnOtherThread([] {
    Device::SetVolume(0.1f);
    Device::SetMuted(true);
  });
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(FloatEq(0.5f)));
}

}  // namespace
}  // namespace Tarnvale
