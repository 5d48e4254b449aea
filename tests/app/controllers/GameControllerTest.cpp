/*
 * Drives the shared game controller through whole scenes: leaving by the home button, set-up at
 * creation, the headphones and volume warnings, and quitting. Tests change the simulated device or
 * click an object, run frames, and compare the notices recorded by small listeners. Device changes
 * reach the controller through the two monitor objects, so each needs a frame before its effect
 * can be checked. The controller and popups are reached through static instances, so a scene must
 * be loaded before they are used.
 */
#include "controllers/AbstractGameController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/PhysicsRaycaster.h"
#include "input/InputManager.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/LocalClock.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale {
namespace {

using Engine::AudioStream;
using Engine::GameObject;
using Engine::Headless::Device;
using Engine::Headless::Harness;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds nothing to the base, so whatever the tests see is the base's own behaviour.
class TestController final : public AbstractGameController<TestController> {};

// Names both the monitor's object in the scene and the target of the device's plug notices; the
// two must match for a notice to arrive.
constexpr const char* kHeadphonesObject = "HeadphoneController";
constexpr const char* kScenes[] = {
    SceneObjectName::SPLASH_SCENE_NAME,
    SceneObjectName::FREE_MODE_SCENE_NAME,
    SceneObjectName::SEQUENCE_MODE_SCENE_NAME,
    SceneObjectName::PUZZLE_LEVEL_SCENE_NAME,
    SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME,
    SceneObjectName::PUZZLE_MODE_SCENE_NAME,
};

// A scene as the app builds it: the start-up object, camera and overlay, the two monitors,
// the notice popups, the controller and a home button.
void BuildControllerScene() {
  Scenes::SceneBasics::BuildSceneFrame();
  Scenes::PopupBuilder::BuildPopupServices();
  Scenes::PopupBuilder::BuildNoticePopups();
  GameObject::Create(kHeadphonesObject)->AddComponent<HeadphoneControllerScript>();
  GameObject::Create("DeviceVolumeController")->AddComponent<DeviceVolumeControllerScript>();
  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<TestController>();
  GameObject::Create(SceneObjectName::HOME_BUTTON);
}

void RegisterControllerScenes() {
  // One builder serves all the names, so scenes differ to the controller by name alone. Having
  // several scenes registered also matters: with just one, the home button quits the app instead.
  for (const char* name : kScenes) Engine::Scenes::Register(name, BuildControllerScene);
}

// The frames at which the home button's notices arrived, counted from the click.
class HomeNotices {
 public:
  // The frame is taken on construction, so this object has to be made in the same frame as the
  // click, just before it.
  HomeNotices() : clickFrame_(Engine::Time::FrameCount()) {
    subs_.Add(TestController::HomeButtonClicked, [this] { Add("HomeButtonClicked"); });
    subs_.Add(SceneManager::SceneExit, [this] { Add("SceneExit"); });
    // The scene name is read as the notice arrives, so the entry records which scene was current
    // at that moment.
    subs_.Add(SceneManager::SceneEnter, [this] { Add("SceneEnter " + SceneManager::CurrentSceneName()); });
  }
  std::vector<std::string> seen;

 private:
  void Add(const std::string& what) {
    // An entry is the frame offset and the notice, such as "7 SceneExit" for one that came seven
    // frames after the click.
    seen.push_back(std::to_string(Engine::Time::FrameCount() - clickFrame_) + " " + what);
  }
  std::int64_t clickFrame_;
  // The handlers capture this, so the object must stay where it was constructed.
  Engine::Subscriptions subs_;
};

// What the two warnings did, in order: "headphones open", "volume close", ...
class PopupNotices {
 public:
  // All four notices go into one list, so the order between the two warnings can be checked too.
  // Only notices after construction are seen.
  PopupNotices() {
    subs_.Add(HeadphonesPopupPanelScript::HeadphonesPopupOpen, [this] { seen.push_back("headphones open"); });
    subs_.Add(HeadphonesPopupPanelScript::HeadphonesPopupClose, [this] { seen.push_back("headphones close"); });
    subs_.Add(VolumePopupPanelScript::VolumePopupOpen, [this] { seen.push_back("volume open"); });
    subs_.Add(VolumePopupPanelScript::VolumePopupClose, [this] { seen.push_back("volume close"); });
  }
  std::vector<std::string> seen;

 private:
  Engine::Subscriptions subs_;
};

// Both helpers follow the instance without a null check, so a scene with the notice popups must be
// loaded first.
bool HeadphonesPopupOpen() { return HeadphonesPopupPanelScript::Instance()->IsOpen(); }
bool VolumePopupOpen() { return VolumePopupPanelScript::Instance()->IsOpen(); }

class GameControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterControllerScenes();
    Device::SetPlugNoticeTarget(kHeadphonesObject, HeadphoneControllerScript::STATE_CHANGE_HANDLER);
  }

  // A fresh app within one test, for the next case of a table.
  void StartOver() {
    // SetUp runs again after the reset to put the scenes and the plug target in place. Device
    // settings for a case are made after this call, before the scene is loaded.
    Engine::Application::Reset();
    SetUp();
  }

  void Open(const std::string& scene) {
    harness.LoadScene(scene);
    // The controller takes its first reading of headphones and volume in this frame. A test that
    // needs the state before it calls LoadScene directly.
    harness.RunFrames(1);
  }

  // One report of the device, and the frame in which the monitors pass it on.
  void SetVolume(float level) {
    Device::SetVolume(level);
    harness.RunFrames(1);
  }
  void Plug(bool in) {
    // A failed ASSERT leaves only this helper, so the frame is skipped but the calling test goes
    // on.
    ASSERT_TRUE(in ? Device::PlugHeadset() : Device::UnplugHeadset());
    harness.RunFrames(1);
  }

  // Looked up on each call, since every scene loaded has a button object of its own.
  static GameObject* HomeButton() { return GameObject::Find(SceneObjectName::HOME_BUTTON); }
  static bool CameraTouch() {
    return GameObject::Find(Scenes::SceneBasics::MAIN_CAMERA_NAME)->GetComponent<Engine::PhysicsRaycaster>()->Enabled();
  }

  Harness harness;
};

TEST_F(GameControllerTest, HomeButtonLeadsFromPuzzleScenesToTheLevelMenuAndFromOthersToTheMainMenu) {
  const struct {
    const char* from;
    const char* to;
  } cases[] = {
      {SceneObjectName::PUZZLE_MODE_SCENE_NAME, SceneObjectName::PUZZLE_LEVEL_SCENE_NAME},
      {SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME, SceneObjectName::PUZZLE_LEVEL_SCENE_NAME},
      {SceneObjectName::FREE_MODE_SCENE_NAME, SceneObjectName::SPLASH_SCENE_NAME},
      {SceneObjectName::SEQUENCE_MODE_SCENE_NAME, SceneObjectName::SPLASH_SCENE_NAME},
      {SceneObjectName::PUZZLE_LEVEL_SCENE_NAME, SceneObjectName::SPLASH_SCENE_NAME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    StartOver();
    Open(c.from);
    // Both kinds of touch must be on beforehand, or the checks after the click would prove
    // nothing.
    ASSERT_TRUE(InputManager::TouchEvents());
    ASSERT_TRUE(CameraTouch());

    HomeNotices notices;
    InputManager::ClickHandler::Click(HomeButton());
    EXPECT_FALSE(InputManager::TouchEvents());
    EXPECT_FALSE(CameraTouch());
    EXPECT_THAT(notices.seen, ElementsAre("0 HomeButtonClicked"));

    // 0.1 s of the controller's own, then the scene change: SceneExit a frame later and
    // the switch after the overlay's 0.5 s.
    harness.RunUntil([&] { return Engine::Scenes::ActiveScene().Name() == c.to; });
    // At 60 frames a second 0.1 s is 6 frames, and one more gives 7 for SceneExit. The overlay's
    // 0.5 s adds 30, so the new scene is entered at 37.
    EXPECT_THAT(notices.seen, ElementsAre("0 HomeButtonClicked", "7 SceneExit", std::string("37 SceneEnter ") + c.to));
  }
}

TEST_F(GameControllerTest, OnlyAClickOnTheHomeButtonLeavesTheScene) {
  Open(SceneObjectName::FREE_MODE_SCENE_NAME);
  HomeNotices notices;
  auto* unnamed = GameObject::Create("");
  auto* other = GameObject::Create("HomeButton ");
  // An empty name, a name ending in a space and a null object must each be ignored without an
  // error.
  for (GameObject* clicked : {unnamed, other, static_cast<GameObject*>(nullptr)})
    InputManager::ClickHandler::Click(clicked);
  // Leaving takes 37 frames, so after 60 a change set off by one of these clicks would have shown.
  harness.RunSeconds(1);
  EXPECT_THAT(notices.seen, IsEmpty());
  EXPECT_TRUE(InputManager::TouchEvents());
  EXPECT_EQ(Engine::Scenes::ActiveScene().Name(), SceneObjectName::FREE_MODE_SCENE_NAME);
}

TEST_F(GameControllerTest, AnInactiveControllerDoesNotHearClicks) {
  Open(SceneObjectName::PUZZLE_MODE_SCENE_NAME);
  HomeNotices notices;
  TestController::Instance()->SetEnabled(false);
  InputManager::ClickHandler::Click(HomeButton());
  EXPECT_THAT(notices.seen, IsEmpty());
  TestController::Instance()->SetEnabled(true);
  // No frame runs between the two clicks: switching the controller on takes effect at once, and
  // the one notice comes from this click.
  InputManager::ClickHandler::Click(HomeButton());
  EXPECT_THAT(notices.seen, ElementsAre("0 HomeButtonClicked"));
}

TEST_F(GameControllerTest, ASecondControllerIsRemovedAndTheFirstStaysInCharge) {
  Open(SceneObjectName::FREE_MODE_SCENE_NAME);
  auto* first = TestController::Instance();
  // A Ref instead of a plain pointer, because the object is destroyed during the test and the
  // reference must then read as null.
  Engine::Ref<TestController> second = GameObject::Create("GameController")->AddComponent<TestController>();
  EXPECT_EQ(TestController::Instance(), first);
  HomeNotices notices;
  InputManager::ClickHandler::Click(HomeButton());  // before the duplicate is gone
  // Two controllers exist at this point, and a single notice shows that only one of them answered
  // the click.
  EXPECT_THAT(notices.seen, ElementsAre("0 HomeButtonClicked"));
  harness.RunFrames(1);
  EXPECT_EQ(second.Get(), nullptr);
  EXPECT_EQ(TestController::Instance(), first);
}

TEST_F(GameControllerTest, CreationTracksOneTouchAndSeedsTheRandomGeneratorFromTheLocalClock) {
  ASSERT_TRUE(Engine::Input::MultiTouchEnabled());
  Engine::Random::InitState(12345);
  // This is the number drawn next if nothing reseeds the generator. The same seed is set again
  // below, so drawing it after the scene has loaded would mean creation left the generator alone.
  const int unseeded = Engine::Random::Range(0, 1 << 30);
  Engine::Random::InitState(12345);
  Open(SceneObjectName::FREE_MODE_SCENE_NAME);
  EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
  EXPECT_NE(Engine::Random::Range(0, 1 << 30), unseeded) << "the creation left the generator as it was";

  // The seed is the low word of a clock reading taken as the creation step runs: find it
  // among the ticks around the step (timed around the step alone, so that a slow scene
  // load on a busy machine does not widen the search).
  const std::int64_t before = LocalClock::NowTicks();
  GameControllerSteps::SetUpInputAndRandom();
  const std::int64_t after = LocalClock::NowTicks();
  std::vector<int> drawn;
  // Four draws are compared, not one: with up to ten million seeds to try and about a billion
  // values per draw, a single draw would match by chance about once in a hundred runs.
  for (int i = 0; i < 4; ++i) drawn.push_back(Engine::Random::Range(0, 1 << 30));
  // Limits the search below, which tries each tick: one second is ten million of them.
  ASSERT_LT(after - before, LocalClock::TICKS_PER_SECOND);
  bool found = false;
  for (std::int64_t t = before; t <= after && !found; ++t) {
    // Only the low 32 bits go into the seed, so the same cut has to be made here to repeat the
    // sequence.
    Engine::Random::InitState(static_cast<std::uint32_t>(t & 0xFFFFFFFF));
    std::vector<int> candidate;
    for (int i = 0; i < 4; ++i) candidate.push_back(Engine::Random::Range(0, 1 << 30));
    found = candidate == drawn;
  }
  EXPECT_TRUE(found);
}

TEST(LocalClockTest, CountsHundredNanosecondsFromTheYearOneInLocalTime) {
  using namespace std::chrono;
  // The offset is added to the time given: two hours are 2 * 3600 * 10,000,000 = 72,000,000,000
  // ticks more, and a negative offset takes ticks away. A part of a tick is dropped, so 250 ns
  // count as 2.
  const struct {
    sys_days day;
    seconds offset;
    std::int64_t ticks;
  } cases[] = {
      {sys_days{year{1970} / 1 / 1}, seconds(0), 621'355'968'000'000'000},
      {sys_days{year{2000} / 1 / 1}, seconds(0), 630'822'816'000'000'000},
      {sys_days{year{2000} / 1 / 1}, hours(2), 630'822'816'000'000'000 + 2 * 3600 * LocalClock::TICKS_PER_SECOND},
      {sys_days{year{2000} / 1 / 1}, -hours(5), 630'822'816'000'000'000 - 5 * 3600 * LocalClock::TICKS_PER_SECOND},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalClock::ToTicks(c.day, c.offset), c.ticks);
#ifndef _LIBCPP_VERSION
  // libc++'s system clock counts microseconds: a time between two of them cannot be had.
  EXPECT_EQ(LocalClock::ToTicks(sys_days{year{2000} / 1 / 1} + nanoseconds(250), seconds(0)), 630'822'816'000'000'002);
#endif
}

TEST_F(GameControllerTest, FirstFrameReadsHeadphonesAndOtherwiseTheVolume) {
  // The threshold is inclusive: 0.6 is over it and 0.59 is not. Muting counts as below at any
  // level. With headphones in the volume is not compared, so even 1.0 leaves overThreshold false,
  // and these are the rows where volumeChecked becomes true.
  const struct {
    bool plugged;
    float level;
    bool muted;
    bool volumeChecked;
    bool overThreshold;
  } cases[] = {
      {false, 0.6f, false, false, true}, {false, 1.0f, false, false, true}, {false, 0.59f, false, false, false},
      {false, 0.9f, true, false, false}, {true, 1.0f, false, true, false},  {true, 0.2f, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "plugged " << c.plugged << ", level " << c.level << ", muted " << c.muted);
    StartOver();
    Device::SetHeadsetPlugged(c.plugged);
    Device::SetVolume(c.level);
    Device::SetMuted(c.muted);
    // Loads without running a frame, so that the two values can be seen still false before the
    // first reading.
    harness.LoadScene(SceneObjectName::FREE_MODE_SCENE_NAME);
    auto* controller = TestController::Instance();
    EXPECT_FALSE(controller->HasVolumeBeenChecked());
    EXPECT_FALSE(controller->IsVolumeOverThreshold());
    PopupNotices notices;
    harness.RunFrames(1);
    EXPECT_EQ(controller->HasVolumeBeenChecked(), c.volumeChecked);
    EXPECT_EQ(controller->IsVolumeOverThreshold(), c.overThreshold);
    // A low volume at the start opens no warning, and two seconds leave time for a late one to
    // show.
    harness.RunSeconds(2);
    EXPECT_THAT(notices.seen, IsEmpty());
  }
}

TEST_F(GameControllerTest, VolumePopupOpensWhenTheVolumeFallsBelowTheThresholdAndClosesWhenItComesBack) {
  // One volume report and the notices due in the frame after it; an empty list means nothing may
  // be heard.
  struct Step {
    float level;
    std::vector<std::string> heard;
  };
  // Only crossing the threshold is announced. From full, 0.7 is still above, 0.59 opens the
  // warning, 0.3 and 0.59 stay below in silence, and 0.6 closes it.
  const struct {
    const char* name;
    float start;
    std::vector<Step> steps;
  } cases[] = {
      {"from full",
       1.0f,
       {{0.7f, {}},
        {0.59f, {"volume open"}},
        {0.3f, {}},
        {0.59f, {}},
        {0.6f, {"volume close"}},
        {0.9f, {}},
        {0.6f, {}},
        {0.1f, {"volume open"}}}},
      // Already low as the scene opens: no popup until the volume has been up once.
      {"from low", 0.3f, {{0.2f, {}}, {0.5f, {}}, {0.0f, {}}, {0.8f, {}}, {0.4f, {"volume open"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    Device::SetVolume(c.start);
    Open(SceneObjectName::FREE_MODE_SCENE_NAME);
    // Carried from step to step, because a step without a notice must leave the popup as it was.
    bool open = false;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.level);
      PopupNotices notices;
      SetVolume(step.level);
      EXPECT_EQ(notices.seen, step.heard);
      if (!step.heard.empty()) open = step.heard.back() == "volume open";
      EXPECT_EQ(VolumePopupOpen(), open);
      EXPECT_EQ(TestController::Instance()->IsVolumeOverThreshold(), step.level >= 0.6f);
    }
  }
}

TEST_F(GameControllerTest, MutingCountsAsAFallAndUnmutingAsARise) {
  Open(SceneObjectName::PUZZLE_MODE_SCENE_NAME);
  PopupNotices notices;
  Device::SetMuted(true);
  // The mute gets a frame of its own; undone within the same frame, it could pass unnoticed.
  harness.RunFrames(1);
  Device::SetMuted(false);
  harness.RunFrames(1);
  EXPECT_THAT(notices.seen, ElementsAre("volume open", "volume close"));
}

TEST_F(GameControllerTest, HeadphonesPopupFollowsTheHeadset) {
  Open(SceneObjectName::SEQUENCE_MODE_SCENE_NAME);
  PopupNotices notices;
  Plug(true);
  EXPECT_TRUE(HeadphonesPopupOpen());
  Plug(false);
  EXPECT_FALSE(HeadphonesPopupOpen());
  // A second plugging opens the warning again, so it is not limited to once per scene.
  Plug(true);
  EXPECT_THAT(notices.seen, ElementsAre("headphones open", "headphones close", "headphones open"));
  EXPECT_TRUE(HeadphonesPopupOpen());
  EXPECT_FALSE(VolumePopupOpen());
}

TEST_F(GameControllerTest, WithHeadphonesInVolumeChangesAreIgnoredUntilTheyComeOutAgain) {
  Open(SceneObjectName::FREE_MODE_SCENE_NAME);
  PopupNotices notices;
  Plug(true);
  SetVolume(0.3f);
  EXPECT_FALSE(VolumePopupOpen());
  // The guard keeps the value from before the headphones went in, although the device now stands
  // at 0.3.
  EXPECT_TRUE(TestController::Instance()->IsVolumeOverThreshold());

  // Unplugging reads the volume again, quietly: the fall happened while it did not count.
  Plug(false);
  EXPECT_FALSE(TestController::Instance()->IsVolumeOverThreshold());
  // 0.2 is silent because the guard is already below, 0.7 lifts it with no popup to close, and 0.5
  // is then a fall that opens the warning.
  SetVolume(0.2f);
  SetVolume(0.7f);
  SetVolume(0.5f);
  EXPECT_THAT(notices.seen, ElementsAre("headphones open", "headphones close", "volume open"));
}

TEST_F(GameControllerTest, HeadphonesPluggedInOverTheVolumePopupOpenTheirsToo) {
  Open(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME);
  PopupNotices notices;
  SetVolume(0.4f);
  Plug(true);
  EXPECT_TRUE(VolumePopupOpen());
  EXPECT_TRUE(HeadphonesPopupOpen());
  // The warning opened last draws on top.
  EXPECT_GT(HeadphonesPopupPanelScript::Instance()->gameObject().SiblingIndex(),
            VolumePopupPanelScript::Instance()->gameObject().SiblingIndex());
  // The volume still stands at 0.4, so taking the headphones out closes their warning alone and
  // the volume warning stays.
  Plug(false);
  EXPECT_THAT(notices.seen, ElementsAre("volume open", "headphones open", "headphones close"));
  EXPECT_TRUE(VolumePopupOpen());
}

// The volume warning opened before the headphones went in; the volume was turned up
// while they were in, where the change did not count. When they come out, a volume read
// at or above the threshold closes the warning instead of asking for more volume.
TEST_F(GameControllerTest, AVolumeRaisedWhileTheHeadphonesWereInClosesTheWarningWhenTheyComeOut) {
  // The limits match those of a normal reading: exactly 0.6 closes the warning, 0.59 leaves it
  // open.
  const struct {
    float raisedTo;
    bool stillOpen;
  } cases[] = {{1.0f, false}, {0.6f, false}, {0.59f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raisedTo);
    StartOver();
    Open(SceneObjectName::FREE_MODE_SCENE_NAME);
    SetVolume(0.3f);
    ASSERT_TRUE(VolumePopupOpen());
    Plug(true);
    SetVolume(c.raisedTo);
    // The raised volume must have no effect while the headphones are in, so that the closing below
    // is due to unplugging.
    ASSERT_TRUE(VolumePopupOpen());
    // Made after both warnings have opened, so the list holds only what unplugging causes.
    PopupNotices notices;
    Plug(false);
    EXPECT_FALSE(HeadphonesPopupOpen());
    EXPECT_EQ(VolumePopupOpen(), c.stillOpen);
    if (c.stillOpen)
      EXPECT_THAT(notices.seen, ElementsAre("headphones close"));
    else
      EXPECT_THAT(notices.seen, ElementsAre("headphones close", "volume close"));
    // The guard is on the side it read, so the warning and the guard agree.
    EXPECT_EQ(TestController::Instance()->IsVolumeOverThreshold(), !c.stillOpen);
  }
}

TEST_F(GameControllerTest, HeadphonesInAtTheStartLeaveTheVolumeUnreadWhenTheyComeOut) {
  Device::SetHeadsetPlugged(true);
  Device::SetVolume(0.9f);
  Open(SceneObjectName::FREE_MODE_SCENE_NAME);
  PopupNotices notices;
  Plug(false);
  // The volume was never read, so the guard still has it below the threshold: a fall
  // goes unnoticed until a rise has been seen.
  EXPECT_FALSE(TestController::Instance()->IsVolumeOverThreshold());
  // With the guard below from the start, 0.3 is no fall and 0.8 is a rise with nothing to close.
  // Only 0.5 crosses downwards and opens the warning.
  SetVolume(0.3f);
  SetVolume(0.8f);
  SetVolume(0.5f);
  EXPECT_THAT(notices.seen, ElementsAre("volume open"));
}

TEST_F(GameControllerTest, AControllerNeedsTheMonitorsOfItsScene) {
  // This scene has the frame and a controller but neither monitor; the message is expected in the
  // log by the end of the first frame.
  Engine::Scenes::Register("NoMonitors", [] {
    Scenes::SceneBasics::BuildSceneFrame();
    GameObject::Create("GameController")->AddComponent<TestController>();
  });
  Open("NoMonitors");
  EXPECT_TRUE(Engine::Log::Contains("The scene doesn't have a Headphone Controller."));
}

TEST_F(GameControllerTest, QuitCoroutineQuitsAfterItsDelay) {
  Open(SceneObjectName::FREE_MODE_SCENE_NAME);
  auto* controller = TestController::Instance();
  controller->StartCoroutine(controller->QuitCoroutine(0.5f));
  // 0.5 s are 30 frames, so the request must be absent after 29 and present after one more.
  harness.RunFrames(29);
  EXPECT_FALSE(Engine::Platform::QuitRequested());
  harness.RunFrames(1);
  EXPECT_TRUE(Engine::Platform::QuitRequested());

  StartOver();
  Open(SceneObjectName::FREE_MODE_SCENE_NAME);
  // With no delay the request is made within StartCoroutine itself, before any frame runs.
  TestController::Instance()->StartCoroutine(TestController::Instance()->QuitCoroutine(0));
  EXPECT_TRUE(Engine::Platform::QuitRequested());
}

TEST_F(GameControllerTest, CloseSceneRaisesClose) {
  Open(SceneObjectName::SEQUENCE_MODE_SCENE_NAME);
  int closed = 0;
  auto subscription = TestController::Instance()->Close.Subscribe([&] { ++closed; });
  TestController::Instance()->CloseScene();
  // Checked with no frame in between: the event is raised during the call, and once only.
  EXPECT_EQ(closed, 1);
}

// A test in a process of its own: where none can be started (a web page), there is none.
#if GTEST_HAS_DEATH_TEST
TEST(GameControllerOneSceneTest, HomeButtonQuitsTheAppInABuildOfOneScene) {
  // The build's scene list lives for the process, so the one-scene build runs in a fresh
  // one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process reports by exit code: 2 if more than the one scene is registered, 1 if the
  // quit was not requested within the click or the scene changed during the next second, and 0 if
  // all is well.
  EXPECT_EXIT(
      {
        Harness harness;
        Engine::Scenes::Register(SceneObjectName::PUZZLE_MODE_SCENE_NAME, BuildControllerScene);
        if (Engine::Scenes::SceneCountInBuildSettings() != 1) std::exit(2);
        harness.LoadScene(SceneObjectName::PUZZLE_MODE_SCENE_NAME);
        harness.RunFrames(1);
        int heard = 0;
        auto subscription = TestController::HomeButtonClicked.Subscribe([&] { ++heard; });
        InputManager::ClickHandler::Click(GameObject::Find(SceneObjectName::HOME_BUTTON));
        const bool quitAtOnce = Engine::Platform::QuitRequested() && heard == 1;
        harness.RunSeconds(1);
        const bool stayed = Engine::Scenes::ActiveScene().Name() == SceneObjectName::PUZZLE_MODE_SCENE_NAME;
        std::exit(quitAtOnce && stayed ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace Tarnvale
