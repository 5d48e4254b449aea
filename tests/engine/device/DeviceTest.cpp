/*
 * Scripts a simulated device and checks what the engine's device services report back: language,
 * screen, volume, headset, bridge calls and display settings. Device plays the hardware side, and
 * the tests read the results through the same services that game code uses. Volume reports and
 * plug notices run their handlers on the thread that sends them, so the helpers here guard their
 * data with a mutex and note the thread. Resetting the application drops listeners and returns
 * scripted values to their defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/device/BridgeRef.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/DisplaySettings.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/PlatformMessages.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemVolume.h"

using Engine::AudioStream;
using Engine::BridgeError;
using Engine::BridgeRef;
using Engine::PlatformBridge;
using Engine::SystemLanguage;
using Engine::SystemVolume;
using Engine::Headless::Device;
using Engine::Headless::Harness;
using testing::ElementsAre;

namespace {

class DeviceTest : public testing::Test {
 protected:
  Harness harness;
};

TEST_F(DeviceTest, ScreenAndLanguageAreScripted) {
  EXPECT_EQ(Engine::DeviceLocale::Language(), SystemLanguage::English);
  Device::SetLanguage(SystemLanguage::Turkish);
  EXPECT_EQ(Engine::DeviceLocale::Current().Locale(), "tr");
  EXPECT_EQ(Engine::DeviceLocale::Language(), SystemLanguage::Turkish);
  // A full locale name with region and encoding still maps to its language.
  Device::SetLocale("pt_BR.UTF-8");
  EXPECT_EQ(Engine::DeviceLocale::Language(), SystemLanguage::Portuguese);

  Device::SetScreenSize(2400, 1080);
  EXPECT_EQ(Engine::Screen::Width(), 2400);

  Engine::Application::Reset();
  EXPECT_EQ(Engine::DeviceLocale::Language(), SystemLanguage::English);
  EXPECT_EQ(Engine::Screen::Width(), 1920);
}

// Holds both kinds of report so that one list keeps their order. Volume reports leave muted false
// and mute reports leave level at 0.
struct Report {
  std::string kind;
  float level;
  bool muted;
  AudioStream stream;
  bool onFrameThread;
  bool operator==(const Report&) const = default;
};

class VolumeListeners {
 public:
  // Must be constructed on the frame thread, as the id taken here is what later reports are
  // compared with. The handlers capture this, so they have to be removed before the object goes.
  VolumeListeners() : frameThread_(std::this_thread::get_id()) {
    auto& service = SystemVolume::Current();
    handles_.push_back(service.AddVolumeListener([this](float level, AudioStream stream) {
      Add({"volume", level, false, stream, std::this_thread::get_id() == frameThread_});
    }));
    handles_.push_back(service.AddMuteListener([this](bool muted, AudioStream stream) {
      Add({"mute", 0, muted, stream, std::this_thread::get_id() == frameThread_});
    }));
  }
  ~VolumeListeners() {
    // After RemoveAll this removes each handle a second time, so Remove has to accept a repeat.
    for (auto& h : handles_) h.Remove();
  }
  std::vector<Report> Reports() {
    // Returns a copy made under the lock, so the caller can read it while other threads go on
    // reporting.
    std::lock_guard lock(mutex_);
    return reports_;
  }
  void RemoveAll() {
    for (auto& h : handles_) h.Remove();
  }

 private:
  void Add(Report r) {
    std::lock_guard lock(mutex_);
    reports_.push_back(r);
  }
  std::thread::id frameThread_;
  std::mutex mutex_;
  std::vector<Report> reports_;
  std::vector<Engine::ListenerHandle> handles_;
};

TEST_F(DeviceTest, VolumeReportsReachTheListenersOnTheReportingThread) {
  auto& service = SystemVolume::Current();
  EXPECT_FLOAT_EQ(service.Level(AudioStream::Music), 1.0f);
  EXPECT_FALSE(service.IsMuted(AudioStream::Music));

  VolumeListeners listeners;
  Device::SetVolume(0.4f);
  // The expected list has a fixed order, which relies on this work being finished before the next
  // line runs.
  Device::OnOtherThread([] {
    Device::SetMuted(true);
    Device::SetVolume(0.7f, AudioStream::Ring);
  });
  // Above the range, so both the stored level and the report are cut to 1.0.
  Device::SetVolume(1.5f);

  EXPECT_THAT(listeners.Reports(), ElementsAre(Report{"volume", 0.4f, false, AudioStream::Music, true},
                                               Report{"mute", 0, true, AudioStream::Music, false},
                                               Report{"volume", 0.7f, false, AudioStream::Ring, false},
                                               Report{"volume", 1.0f, false, AudioStream::Music, true}));
  EXPECT_TRUE(service.IsMuted(AudioStream::Music));
  EXPECT_FLOAT_EQ(service.Level(AudioStream::Ring), 0.7f);
  // Muting applies to one stream: Music was muted above and Ring was not.
  EXPECT_FALSE(service.IsMuted(AudioStream::Ring));

  listeners.RemoveAll();
  Device::SetVolume(0.2f);
  EXPECT_EQ(listeners.Reports().size(), 4u);
  EXPECT_EQ(service.ListenerCount(), 0u);
}

TEST_F(DeviceTest, ListenerMayRemoveItselfAndResetDropsEveryListener) {
  auto& service = SystemVolume::Current();
  int calls = 0;
  // Declared ahead of the listener because the handler captures it by reference and removes itself
  // through it.
  Engine::ListenerHandle self;
  self = service.AddVolumeListener([&](float, AudioStream) {
    ++calls;
    self.Remove();
  });
  // The returned handle is discarded, yet the listener stays until the reset removes it.
  service.AddVolumeListener([&](float, AudioStream) { ++calls; });
  Device::OnOtherThread([] { Device::SetVolume(0.5f); });
  Device::SetVolume(0.6f);
  // The first change reaches both listeners, making 2. By the second change the first listener has
  // removed itself, so one more call makes 3.
  EXPECT_EQ(calls, 3);

  Engine::Application::Reset();
  EXPECT_EQ(SystemVolume::Current().ListenerCount(), 0u);
  EXPECT_FLOAT_EQ(SystemVolume::Current().Level(AudioStream::Music), 1.0f);
}

// The way a caller reaches the headset detector: every reference it takes is released
// by its holder, whatever fails.
bool DetectHeadphones() {
  auto& bridge = PlatformBridge::Current();
  // Each reference gets its holder before the next bridge call. If creating the detector throws,
  // the activity and the class are still released, in reverse order of creation.
  BridgeRef player(bridge, bridge.FindClass(PlatformBridge::PLAYER_CLASS));
  BridgeRef activity(bridge, bridge.GetStaticObjectField(player.Get(), PlatformBridge::CURRENT_ACTIVITY_FIELD));
  BridgeRef detector(bridge, bridge.NewObject(PlatformBridge::HEADSET_DETECTOR_CLASS, {activity.Get()}));
  return bridge.CallBooleanMethod(detector.Get(), PlatformBridge::DETECT_METHOD);
}

TEST_F(DeviceTest, HeadsetDetectorAnswersOrFailsAndEveryReferenceCanBeReleased) {
  EXPECT_FALSE(DetectHeadphones());
  Device::SetHeadsetPlugged(true);
  EXPECT_TRUE(DetectHeadphones());
  Device::FailDetector("audio service unavailable");
  try {
    DetectHeadphones();
    // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
    FAIL() << "the detector did not fail";
  } catch (const BridgeError& e) {
    EXPECT_STREQ(e.what(), "audio service unavailable");
  }
  // Clears only the scripted failure. The headset is still plugged in, so the next call answers
  // true.
  Device::FailDetector(std::nullopt);
  EXPECT_TRUE(DetectHeadphones());
  // False, true, failed, true: the call that threw is counted as well.
  EXPECT_EQ(Device::DetectCalls(), 4);
  EXPECT_EQ(Device::LiveBridgeReferences(), 0);
}

TEST_F(DeviceTest, BridgeRefusesWhatTheDeviceWouldRefuse) {
  auto& bridge = PlatformBridge::Current();
  EXPECT_THROW(bridge.FindClass("org.example.Missing"), BridgeError);
  BridgeRef player(bridge, bridge.FindClass(PlatformBridge::PLAYER_CLASS));
  EXPECT_THROW(bridge.GetStaticObjectField(player.Get(), "missingField"), BridgeError);
  // The detector wants the activity, not the class.
  EXPECT_THROW(bridge.NewObject(PlatformBridge::HEADSET_DETECTOR_CLASS, {player.Get()}), BridgeError);
  // Held as plain references, not in a BridgeRef, so that the test can release them itself and
  // then use one after its release.
  PlatformBridge::ObjectRef activity =
      bridge.GetStaticObjectField(player.Get(), PlatformBridge::CURRENT_ACTIVITY_FIELD);
  PlatformBridge::ObjectRef detector = bridge.NewObject(PlatformBridge::HEADSET_DETECTOR_CLASS, {activity});
  EXPECT_THROW(bridge.CallBooleanMethod(detector, "_detect"), BridgeError);
  bridge.Release(detector);
  EXPECT_THROW(bridge.CallBooleanMethod(detector, PlatformBridge::DETECT_METHOD), BridgeError);
  bridge.Release(activity);
  EXPECT_EQ(Device::LiveBridgeReferences(), 1);  // the player class, still held
}

// Takes plug notices as a headphone monitor would: the handler records the value and
// a mark, and the frame loop announces it.
class NoticeMonitor : public Engine::Component {
 public:
  Engine::Event<std::string> Changed;
  // Atomic because the handler adds to it on the sending thread while the test reads it from its
  // own.
  std::atomic<int> handledOnOtherThread{0};

 protected:
  void OnEnable() override {
    // Listens under the name the object has at this moment. Removing the handle in OnDisable is
    // what makes notices to an inactive object report no receiver.
    listening_ =
        Engine::PlatformMessages::Listen(gameObject().Name(), "HeadphoneStateChange", [this](const std::string& state) {
          if (std::this_thread::get_id() != frameThread_) ++handledOnOtherThread;
          std::lock_guard lock(mutex_);
          latest_ = state;
          changed_ = true;
        });
  }
  void OnDisable() override { listening_.Remove(); }
  void Update() override {
    std::string state;
    {
      // Copies the value under the lock and raises the event after releasing it. The mutex is not
      // recursive, so a subscriber that caused another notice on this thread would otherwise block
      // on it. Several notices before one Update are merged into the latest.
      std::lock_guard lock(mutex_);
      if (!changed_) return;
      changed_ = false;
      state = latest_;
    }
    Changed.Raise(state);
  }

 private:
  // Taken at construction, so the component must be created on the frame thread.
  std::thread::id frameThread_ = std::this_thread::get_id();
  Engine::ListenerHandle listening_;
  std::mutex mutex_;
  std::string latest_;
  bool changed_ = false;
};

TEST_F(DeviceTest, PlugNoticesReachTheNamedObjectFromAnyThread) {
  // No target has been set yet, which is an error in the script, unlike a notice that merely finds
  // no listener and returns false.
  EXPECT_THROW(Device::SendPlugNotice("1"), std::logic_error);
  auto* object = Engine::GameObject::Create("HeadphoneController");
  auto* monitor = object->AddComponent<NoticeMonitor>();
  std::vector<std::string> announced;
  auto subscription = monitor->Changed.Subscribe([&](const std::string& s) { announced.push_back(s); });
  Device::SetPlugNoticeTarget("HeadphoneController", "HeadphoneStateChange");

  bool delivered = false;
  Device::OnOtherThread([&] { delivered = Device::PlugHeadset(); });
  EXPECT_TRUE(delivered);
  // The handler has already run, on the other thread. Only the announcement waits for Update.
  EXPECT_EQ(monitor->handledOnOtherThread, 1);
  EXPECT_TRUE(announced.empty());  // nothing happens off the frame loop
  EXPECT_TRUE(DetectHeadphones());

  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre("1"));

  EXPECT_TRUE(Device::UnplugHeadset());
  EXPECT_TRUE(Device::SendPlugNotice("true"));
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre("1", "true"));  // the later value of the frame
  // The notice "true" was only a message. The simulated headset has been unplugged since the call
  // before it.
  EXPECT_FALSE(DetectHeadphones());

  object->SetActive(false);
  EXPECT_FALSE(Device::SendPlugNotice("1"));
  EXPECT_FALSE(Engine::PlatformMessages::Send("Elsewhere", "HeadphoneStateChange", "1"));
}

struct RecordingApplier : Engine::DisplaySettings::Applier {
  std::vector<std::string> calls;
  void ApplySleepTimeout(int timeout) override { calls.push_back("sleep " + std::to_string(timeout)); }
  void ApplyTextureLimit(int limit) override { calls.push_back("textures " + std::to_string(limit)); }
};

TEST_F(DeviceTest, DisplaySettingsReachTheBackendAndResetRestoresThem) {
  using Engine::DisplaySettings;
  DisplaySettings::SetTextureLimit(1);
  // Shared ownership lets the test read the recorded calls after the reset has dropped the
  // installed applier.
  auto applier = std::make_shared<RecordingApplier>();
  DisplaySettings::Install(applier);
  DisplaySettings::SetSleepTimeout(DisplaySettings::NEVER_SLEEP);
  DisplaySettings::SetTextureLimit(9);
  EXPECT_EQ(DisplaySettings::TextureLimit(), 3);
  // Installing pushes the current values at once, which gives the first two entries, including the
  // limit of 1 set earlier. The other two come from the setters, with 9 cut to the highest limit,
  // 3.
  EXPECT_THAT(applier->calls, ElementsAre("sleep -2", "textures 1", "sleep -1", "textures 3"));

  Engine::Application::Reset();
  DisplaySettings::SetTextureLimit(2);
  EXPECT_EQ(applier->calls.size(), 4u);  // no longer installed
  EXPECT_EQ(DisplaySettings::SleepTimeout(), DisplaySettings::SYSTEM_SETTING);
}

}  // namespace
