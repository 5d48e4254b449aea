/*
 * Feeds key presses into a headless engine and checks how DeviceKeysScript turns them into headset
 * and volume changes. A tap goes through InputFeed, the script acts on it during a frame, and the
 * monitor scripts announce the change through static events that the fixture records in two
 * vectors. Platform flags and a replacement SystemVolume are put in place before MakeScene, which
 * has to run before the first key.
 */
#include "demo/DeviceKeysScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/device/SystemVolume.h"
#include "engine/input/InputFeed.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"

using Engine::AudioStream;
using Engine::GameObject;
using Engine::InputFeed;
using Engine::Key;
using Engine::SystemVolume;
using Engine::Headless::Harness;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

namespace Tarnvale::Demo {
namespace {

class DeviceKeysTest : public testing::Test {
 protected:
  // Subscribing before any scene exists means news from the monitors' first frame would be
  // recorded too, so the exact lists in the tests also show that starting up announces nothing.
  void SetUp() override {
    headphones_ = HeadphoneControllerScript::HeadphonesChange.Subscribe([this](bool c) { headsetHeard.push_back(c); });
    volume_ = DeviceVolumeControllerScript::VolumeChanged.Subscribe([this](float v) { volumeHeard.push_back(v); });
  }

  void MakeScene(bool withMonitors = true) {
    auto* root = GameObject::Create("Device");
    root->AddComponent<DeviceKeysScript>();
    if (withMonitors) {
      GameObject::Create("HeadphoneController", root)->AddComponent<HeadphoneControllerScript>();
      GameObject::Create("DeviceVolumeController", root)->AddComponent<DeviceVolumeControllerScript>();
    }
    harness.RunFrames(1);
  }

  // Pressed for one frame, then released, then one more frame for the monitors' news.
  void Tap(Key key) {
    InputFeed::KeyDown(key);
    harness.RunFrames(1);
    InputFeed::KeyUp(key);
    harness.RunFrames(1);
  }

  Harness harness;
  std::vector<bool> headsetHeard;
  std::vector<float> volumeHeard;

 private:
  // Declared after the vectors, so destroyed before them: the callbacks write into those vectors.
  Engine::Subscription headphones_;
  Engine::Subscription volume_;
};

TEST_F(DeviceKeysTest, HeadsetKeyPlugsAndUnplugsThroughTheMonitor) {
  MakeScene();
  Tap(DeviceKeysScript::HEADSET_KEY);
  EXPECT_TRUE(HeadphoneControllerScript::Instance()->AreHeadphonesConnected());
  Tap(DeviceKeysScript::HEADSET_KEY);
  EXPECT_FALSE(HeadphoneControllerScript::Instance()->AreHeadphonesConnected());
  EXPECT_THAT(headsetHeard, ElementsAre(true, false));
  // Holding the key is one press, not one per frame.
  InputFeed::KeyDown(DeviceKeysScript::HEADSET_KEY);
  // The two taps left the headset unplugged, so this press plugs it in: five frames add a single
  // true.
  harness.RunFrames(5);
  EXPECT_THAT(headsetHeard, ElementsAre(true, false, true));
}

TEST_F(DeviceKeysTest, VolumeKeysSetTheMediaLevel) {
  MakeScene();
  Tap(DeviceKeysScript::VOLUME_DOWN_KEY);
  EXPECT_FLOAT_EQ(SystemVolume::Current().Level(AudioStream::Music), DeviceKeysScript::LOW_LEVEL);
  EXPECT_FLOAT_EQ(DeviceVolumeControllerScript::Instance()->GetVolumeLevel(), DeviceKeysScript::LOW_LEVEL);
  Tap(DeviceKeysScript::VOLUME_UP_KEY);
  // The up key goes from LOW_LEVEL to full in one tap.
  EXPECT_THAT(volumeHeard, ElementsAre(FloatEq(DeviceKeysScript::LOW_LEVEL), FloatEq(1.0f)));
}

TEST_F(DeviceKeysTest, KeysDoNothingWithoutAMonitorOrAnAdjustableService) {
  // Answers the two queries with constants and offers no way to set a level.
  class FixedVolume final : public SystemVolume {
   public:
    bool IsMuted(AudioStream) const override { return false; }
    float Level(AudioStream) const override { return 0.8f; }
  };
  SystemVolume::Install(std::make_shared<FixedVolume>());
  MakeScene(/*withMonitors=*/false);
  Tap(DeviceKeysScript::HEADSET_KEY);
  Tap(DeviceKeysScript::VOLUME_DOWN_KEY);
  EXPECT_FLOAT_EQ(SystemVolume::Current().Level(AudioStream::Music), 0.8f);
  EXPECT_THAT(headsetHeard, IsEmpty());
  EXPECT_THAT(volumeHeard, IsEmpty());
}

// Outside a development run the keys are plain keys: the monitors hear only the device.
TEST_F(DeviceKeysTest, KeysDoNothingOutsideADevelopmentRun) {
  // Starts from the current flags so that development is the only one that changes.
  Engine::Platform::Flags flags = Engine::Platform::Current();
  flags.development = false;
  Engine::Platform::Configure(flags);
  MakeScene();
  for (Key key : {DeviceKeysScript::HEADSET_KEY, DeviceKeysScript::VOLUME_DOWN_KEY, DeviceKeysScript::VOLUME_UP_KEY})
    Tap(key);
  EXPECT_FALSE(HeadphoneControllerScript::Instance()->AreHeadphonesConnected());
  EXPECT_FLOAT_EQ(SystemVolume::Current().Level(AudioStream::Music), 1.0f);
  EXPECT_THAT(headsetHeard, IsEmpty());
  // Working keys would have left LOW_LEVEL and 1.0 here, even though the level itself would have
  // ended at 1.0 again.
  EXPECT_THAT(volumeHeard, IsEmpty());
}

}  // namespace
}  // namespace Tarnvale::Demo
