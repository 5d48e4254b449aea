/*
 * Checks the headphone monitor, which learns its state in two ways: one detection through the
 * platform bridge, made on the first frame or on an earlier query, and plug notices the platform
 * sends to a named object. A notice moves the stored state at once, and the next frame raises the
 * static HeadphonesChange event if the state then differs from the one known before. The detection
 * itself announces nothing. Later tests swap in a bridge that fails at a chosen step, to show that
 * references are released and the detection is not repeated.
 */
#include "signalling/HeadphoneControllerScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/ScriptedBridge.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/PlatformBridge.h"
#include "signalling/DetectHeadset.h"

using Engine::BridgeError;
using Engine::GameObject;
using Engine::PlatformBridge;
using Engine::Headless::Device;
using Engine::Headless::Harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Tarnvale {
namespace {

// Notices are addressed by object name, so the monitor's object has to carry the same name that
// SetUp registers as the target.
constexpr const char* kObjectName = "HeadphoneController";

class HeadphoneControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    Device::SetPlugNoticeTarget(kObjectName, HeadphoneControllerScript::STATE_CHANGE_HANDLER);
    announced_ = HeadphoneControllerScript::HeadphonesChange.Subscribe([this](bool connected) {
      announced.push_back(connected);
      if (std::this_thread::get_id() != frameThread_) ++announcedOffTheFrameThread;
    });
  }

  // A fresh app within one test, for the next case of a table.
  void StartOver() {
    // SetUp runs again after the reset to register the notice target and replace the subscription;
    // the vector is cleared so that cases do not see each other's announcements.
    Engine::Application::Reset();
    announced.clear();
    SetUp();
  }

  static HeadphoneControllerScript* MakeMonitor() {
    return GameObject::Create(kObjectName)->AddComponent<HeadphoneControllerScript>();
  }

  // Sends the notices one after the other from a thread of the platform's own.
  static void SendFromOtherThread(const std::vector<std::string>& notices) {
    // The lambda captures notices by reference, so the thread must have finished when this
    // returns; the callers' checks rely on that too. Each send must report that a receiver took
    // the notice.
    Device::OnOtherThread([&] {
      for (const auto& notice : notices) EXPECT_TRUE(Device::SendPlugNotice(notice)) << notice;
    });
  }

  Harness harness;
  std::vector<bool> announced;
  int announcedOffTheFrameThread = 0;

 private:
  std::thread::id frameThread_ = std::this_thread::get_id();
  Engine::Subscription announced_;
};

TEST_F(HeadphoneControllerTest, FirstFrameDetectsOnceAndAnnouncesNothing) {
  // SetHeadsetPlugged changes what a detection would find but sends no notice; PlugHeadset does
  // both.
  Device::SetHeadsetPlugged(true);
  auto* monitor = MakeMonitor();
  // HeadsetConnected just reads the stored state, whereas AreHeadphonesConnected runs the
  // detection if it has not run yet.
  EXPECT_FALSE(monitor->HeadsetConnected());
  EXPECT_EQ(Device::DetectCalls(), 0);
  EXPECT_FALSE(DetectHeadset::IsInitExecuted());

  harness.RunFrames(1);
  EXPECT_TRUE(DetectHeadset::IsInitExecuted());
  EXPECT_TRUE(monitor->HeadsetConnected());
  EXPECT_EQ(Device::LiveBridgeReferences(), 0);

  // The platform is not polled again: only notices move the state from here on.
  Device::SetHeadsetPlugged(false);
  harness.RunFrames(30);
  EXPECT_TRUE(monitor->AreHeadphonesConnected());
  EXPECT_EQ(Device::DetectCalls(), 1);
  EXPECT_THAT(announced, IsEmpty());
}

// One row of the notice table. An empty expected list means no announcement, either because the
// state did not change or because it was back where it began by the next frame.
struct NoticeCase {
  const char* name;
  bool pluggedAtStart;
  std::vector<std::string> noticesInOneFrame;
  std::vector<bool> expected;
};

TEST_F(HeadphoneControllerTest, NoticesOfOneFrameAreAnnouncedOnceOnTheNextFrameWhenTheStateChanged) {
  const NoticeCase cases[] = {
      {"plug", false, {"1"}, {true}},
      {"unplug", true, {"0"}, {false}},
      {"plug and unplug", false, {"1", "0"}, {}},
      {"unplug and plug", true, {"0", "1"}, {}},
      {"plug, unplug, plug", false, {"1", "0", "1"}, {true}},
      {"repeated plug", true, {"1", "1"}, {}},
      {"repeated unplug", false, {"0"}, {}},
      {"empty notice unplugs", true, {""}, {false}},
      {"\"true\" unplugs", true, {"true"}, {false}},
      {"\"true\" does not plug", false, {"true"}, {}},
      {"only exactly \"1\" plugs", false, {"01", " 1", "1 "}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    Device::SetHeadsetPlugged(c.pluggedAtStart);
    auto* monitor = MakeMonitor();
    harness.RunFrames(1);

    SendFromOtherThread(c.noticesInOneFrame);
    EXPECT_THAT(announced, IsEmpty()) << "announced outside the frame loop";
    // An announcement carries the state at the frame, so the last expected one is the final state;
    // with none, the state is the one detected at the start. For {"1", "0"} from unplugged that is
    // false.
    const bool finalState = c.expected.empty() ? c.pluggedAtStart : c.expected.back();
    EXPECT_EQ(monitor->HeadsetConnected(), finalState);

    harness.RunFrames(1);
    EXPECT_EQ(announced, c.expected);
    harness.RunFrames(3);
    EXPECT_EQ(announced, c.expected);
  }
}

TEST_F(HeadphoneControllerTest, PlugAndUnplugAcrossFramesAreEachAnnouncedOnTheFrameLoop) {
  auto* monitor = MakeMonitor();
  harness.RunFrames(1);

  Device::OnOtherThread([] { EXPECT_TRUE(Device::PlugHeadset()); });
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(true));
  harness.RunFrames(10);
  Device::OnOtherThread([] { EXPECT_TRUE(Device::UnplugHeadset()); });
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(true, false));
  EXPECT_FALSE(monitor->AreHeadphonesConnected());
  EXPECT_EQ(announcedOffTheFrameThread, 0);
  EXPECT_EQ(Device::DetectCalls(), 1);
}

TEST_F(HeadphoneControllerTest, NoticeBeforeTheFirstFrameIsIgnoredAndTheDetectionGivesTheState) {
  auto* monitor = MakeMonitor();
  EXPECT_FALSE(monitor->AreHeadphonesConnected());  // detected already: unplugged
  // The notice reaches the monitor, as the helper checks, but before the first frame it has no
  // effect. That frame does not detect again either, so the earlier result stands.
  SendFromOtherThread({"1"});
  EXPECT_FALSE(monitor->HeadsetConnected());
  harness.RunFrames(2);
  EXPECT_FALSE(monitor->HeadsetConnected());
  EXPECT_THAT(announced, IsEmpty());

  // Plugged before the first frame: the detection on that frame sees it, silently.
  StartOver();
  monitor = MakeMonitor();
  EXPECT_TRUE(Device::PlugHeadset());
  harness.RunFrames(2);
  EXPECT_TRUE(monitor->HeadsetConnected());
  EXPECT_EQ(Device::DetectCalls(), 1);
  EXPECT_THAT(announced, IsEmpty());
}

TEST_F(HeadphoneControllerTest, AskedBeforeTheFirstFrameDetectsOnceForTheWholeLife) {
  Device::SetHeadsetPlugged(true);
  auto* monitor = MakeMonitor();
  EXPECT_TRUE(monitor->AreHeadphonesConnected());
  // A second detection would now return false, so the later true results show that the first one
  // is kept.
  Device::SetHeadsetPlugged(false);
  EXPECT_TRUE(monitor->AreHeadphonesConnected());
  harness.RunFrames(2);
  EXPECT_TRUE(monitor->AreHeadphonesConnected());
  EXPECT_EQ(Device::DetectCalls(), 1);
  EXPECT_THAT(announced, IsEmpty());

  // The notice that the detection made already known changes nothing either.
  SendFromOtherThread({"1"});
  harness.RunFrames(1);
  EXPECT_THAT(announced, IsEmpty());
}

// A bridge that fails at one of the four steps of a detection and keeps count of the
// references it handed out and took back.
class FailingBridge : public Engine::Headless::ScriptedBridge {
 public:
  // Listed in the order a detection makes the calls; the first three return a reference.
  enum class Step { None, FindClass, GetStaticObjectField, NewObject, CallBooleanMethod };
  explicit FailingBridge(Step failAt) : failAt_(failAt) {}

  ObjectRef FindClass(const std::string& className) override {
    // Check runs before Counted, here and in the methods below, so a step that fails adds nothing
    // to handedOut.
    Check(Step::FindClass);
    return Counted(ScriptedBridge::FindClass(className));
  }
  ObjectRef GetStaticObjectField(ObjectRef classRef, const std::string& field) override {
    Check(Step::GetStaticObjectField);
    return Counted(ScriptedBridge::GetStaticObjectField(classRef, field));
  }
  ObjectRef NewObject(const std::string& className, const std::vector<ObjectRef>& arguments) override {
    Check(Step::NewObject);
    return Counted(ScriptedBridge::NewObject(className, arguments));
  }
  bool CallBooleanMethod(ObjectRef object, const std::string& method) override {
    Check(Step::CallBooleanMethod);
    return ScriptedBridge::CallBooleanMethod(object, method);
  }
  void Release(ObjectRef ref) override {
    ++released;
    ScriptedBridge::Release(ref);
  }

  int attempts = 0;  // detections begun
  int handedOut = 0;
  int released = 0;

 private:
  void Check(Step step) {
    // FindClass opens a detection, so it marks an attempt, and does so before the throw so that
    // failed attempts count too.
    if (step == Step::FindClass) ++attempts;
    if (step == failAt_) throw BridgeError("platform failure");
  }
  ObjectRef Counted(ObjectRef ref) {
    ++handedOut;
    return ref;
  }
  Step failAt_;
};

TEST_F(HeadphoneControllerTest, FailedDetectionReleasesEveryReferenceIsNotRetriedAndReadsUnplugged) {
  using Step = FailingBridge::Step;
  struct Case {
    Step failAt;
    // References taken before the failing step: a failure at NewObject leaves 2, the class and the
    // static field. The boolean call returns none, so a full detection takes 3.
    int referencesTaken;
  };
  const Case cases[] = {{Step::FindClass, 0},
                        {Step::GetStaticObjectField, 1},
                        {Step::NewObject, 2},
                        {Step::CallBooleanMethod, 3},
                        {Step::None, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.failAt));
    StartOver();
    auto bridge = std::make_shared<FailingBridge>(c.failAt);
    PlatformBridge::Install(bridge);
    // With the headset plugged in, a false reading can come only from the failure.
    bridge->SetHeadsetPlugged(true);
    auto* monitor = MakeMonitor();

    if (c.failAt == Step::None) {
      EXPECT_TRUE(monitor->AreHeadphonesConnected());
    } else {
      EXPECT_THROW(monitor->AreHeadphonesConnected(), BridgeError);
      // The failure is raised once, to the first caller. Later queries find the detection marked
      // as done and return false.
      EXPECT_FALSE(monitor->AreHeadphonesConnected());
    }
    EXPECT_EQ(bridge->handedOut, c.referencesTaken);
    EXPECT_EQ(bridge->released, c.referencesTaken);
    EXPECT_EQ(bridge->LiveReferences(), 0);

    harness.RunFrames(1);
    EXPECT_EQ(bridge->attempts, 1);
    EXPECT_EQ(monitor->HeadsetConnected(), c.failAt == Step::None);
  }
}

TEST_F(HeadphoneControllerTest, DetectorFailingOnTheFirstFrameIsLoggedAndNoticesStillCount) {
  Device::SetHeadsetPlugged(true);
  Device::FailDetector("audio service unavailable");
  auto* monitor = MakeMonitor();
  harness.RunFrames(1);
  // On the frame loop the failure ends up in the log instead of reaching a caller.
  EXPECT_TRUE(Engine::Log::Contains("audio service unavailable"));
  EXPECT_EQ(Device::LiveBridgeReferences(), 0);
  EXPECT_TRUE(DetectHeadset::IsInitExecuted());
  EXPECT_FALSE(monitor->HeadsetConnected());
  EXPECT_FALSE(monitor->AreHeadphonesConnected());
  EXPECT_EQ(Device::DetectCalls(), 1);
  EXPECT_THAT(announced, IsEmpty());

  Device::OnOtherThread([] { EXPECT_TRUE(Device::UnplugHeadset()); });
  harness.RunFrames(1);
  EXPECT_THAT(announced, IsEmpty());  // already read as unplugged
  // The monitor compares with unplugged, its state after the failure, so this notice is a change
  // even though the headset was plugged in from the start.
  Device::OnOtherThread([] { EXPECT_TRUE(Device::PlugHeadset()); });
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(true));
}

TEST_F(HeadphoneControllerTest, DuplicateNeitherDetectsNorAnnouncesAndAGoneMonitorTakesNoNotices) {
  auto* monitor = MakeMonitor();
  // The duplicate has the same object name, yet the plug below is announced once, and after the
  // monitor is destroyed no notice is delivered to the duplicate.
  GameObject::Create(kObjectName)->AddComponent<HeadphoneControllerScript>();
  harness.RunFrames(1);
  EXPECT_EQ(HeadphoneControllerScript::Instance(), monitor);
  EXPECT_EQ(Device::DetectCalls(), 1);

  EXPECT_TRUE(Device::PlugHeadset());
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(true));

  GameObject::Destroy(&monitor->gameObject());
  harness.RunFrames(1);
  // Starts as true so that the false can come only from the send.
  bool delivered = true;
  Device::OnOtherThread([&] { delivered = Device::UnplugHeadset(); });
  EXPECT_FALSE(delivered);
  harness.RunFrames(1);
  EXPECT_THAT(announced, ElementsAre(true));
}

}  // namespace
}  // namespace Tarnvale
