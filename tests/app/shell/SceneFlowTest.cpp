/*
 * Runs scene changes frame by frame on the headless harness and checks when each notice comes,
 * what is switched off meanwhile and what survives into the next scene. A change switches touch
 * off, waits out its delay, raises SceneExit, lets the overlay fade for the transition time, then
 * switches and raises SceneEnter. Background loads add a SceneLoaded notice and hold the new scene
 * back until it is activated. The expected frame numbers rest on 60 frames per second, so the
 * usual transition of 0.5 s is 30 frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controllers/InitScript.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "input/InputManager.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneBasics.h"
#include "shell/LocalizationManager.h"
#include "shell/OverlayCanvasScript.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Looks only at root objects of the persistent scene, the ones that outlast a scene change; a
// child with the same name is not counted.
int PersistentObjectsNamed(const std::string& name) {
  int count = 0;
  for (GameObject* root : Engine::Scenes::PersistentScene().RootObjects()) count += root->Name() == name;
  return count;
}

// 1 means the screen is fully covered, 0 that it is clear. The current scene must have an overlay,
// as the instance is used unchecked.
float PanelAlpha() { return OverlayCanvasScript::Instance()->PanelImage()->color.a; }

// Writes the frame of each scene notice, counted from the test's first frame.
class SceneNotices {
 public:
  SceneNotices() {
    subs_.Add(SceneManager::SceneExit, [this] { Add("SceneExit"); });
    // The name is read when the notice arrives, so an entry such as "31 SceneEnter FreeMode" also
    // shows that the switch had already happened by then.
    subs_.Add(SceneManager::SceneEnter, [this] { Add("SceneEnter " + SceneManager::CurrentSceneName()); });
    subs_.Add(SceneManager::SceneLoaded, [this](const std::string& name) { Add("SceneLoaded " + name); });
  }
  std::vector<std::string> seen;

 private:
  void Add(const std::string& what) { seen.push_back(std::to_string(Engine::Time::FrameCount()) + " " + what); }
  Engine::Subscriptions subs_;
};

// Each test begins one frame into the splash scene, with the app's scenes registered. The app's
// own scenes go in first, because the splash registration below has to replace the one made there.
class SceneFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::RegisterAppScenes();
    // The flow starts from a main menu that is its frame alone: the real one switches
    // touch off and on and carries a controller of its own as it opens.
    Engine::Scenes::Register(SceneObjectName::SPLASH_SCENE_NAME, [] { Scenes::SceneBasics::BuildSceneFrame(); });
    // A scene whose overlay fades in 0.25 s, so that a test can tell a transition time taken from
    // the overlay from the usual 0.5 s.
    Engine::Scenes::Register("QuickFade", [] {
      Scenes::SceneBasics::BuildStartUpObject();
      Scenes::SceneBasics::BuildOverlayCanvas(0.25f);
    });
    harness.LoadScene(SceneObjectName::SPLASH_SCENE_NAME);
    harness.RunFrames(1);
  }
  Engine::Headless::Harness harness;
};

TEST_F(SceneFlowTest, StartUpStartsTheSceneServiceAndTheInputManagerOnceForTheRun) {
  EXPECT_EQ(PersistentObjectsNamed("Scene Object"), 1);
  EXPECT_EQ(PersistentObjectsNamed("Input Object"), 1);
  EXPECT_EQ(SceneManager::CurrentSceneName(), "SplashScene");

  // The second scene carries a start-up object of its own, yet the counts must stay at one: the
  // services are created once and then kept.
  harness.LoadScene(SceneObjectName::FREE_MODE_SCENE_NAME);
  harness.RunFrames(1);
  EXPECT_EQ(PersistentObjectsNamed("Scene Object"), 1);
  EXPECT_EQ(PersistentObjectsNamed("Input Object"), 1);
  EXPECT_EQ(SceneManager::CurrentSceneName(), "FreeMode");
  EXPECT_TRUE(InitScript::HasInstance());
}

TEST_F(SceneFlowTest, StartUpReadsTheDeviceLanguageAgainInEveryScene) {
  EXPECT_EQ(LocalizationManager::Language(), Engine::SystemLanguage::English);
  Engine::Headless::Device::SetLanguage(Engine::SystemLanguage::Italian);
  // A new device language goes unnoticed until a start-up object runs again; the load below is
  // enough for that, without a frame.
  EXPECT_EQ(LocalizationManager::Language(), Engine::SystemLanguage::English);
  harness.LoadScene(SceneObjectName::FREE_MODE_SCENE_NAME);
  EXPECT_EQ(LocalizationManager::Language(), Engine::SystemLanguage::Italian);
}

TEST_F(SceneFlowTest, EverySceneOfTheAppCarriesItsStartUpObjectAndOneOverlay) {
  for (const char* name : Scenes::APP_SCENE_NAMES) {
    harness.LoadScene(name);
    harness.RunFrames(1);
    EXPECT_EQ(SceneManager::CurrentSceneName(), name);
    ASSERT_TRUE(OverlayCanvasScript::HasInstance()) << name;
    // The overlay must belong to the scene just loaded; one carried over from the scene before
    // would fail here.
    EXPECT_EQ(OverlayCanvasScript::Instance()->gameObject().GetScene(), &Engine::Scenes::ActiveScene()) << name;
    EXPECT_NE(GameObject::Find(Scenes::SceneBasics::START_UP_OBJECT_NAME)->GetComponent<InitScript>(), nullptr) << name;
  }
}

TEST_F(SceneFlowTest, ChangeSceneWithoutDelayRaisesSceneExitNextFrameAndSwitchesAfterTheFaderTime) {
  SceneNotices notices;
  const auto start = Engine::Time::FrameCount();
  // Touch goes off and the panel starts to catch input within the call itself, while SceneExit
  // waits for the next frame.
  SceneManager::ChangeScene(SceneObjectName::FREE_MODE_SCENE_NAME, 0);
  EXPECT_FALSE(InputManager::TouchEvents());
  EXPECT_TRUE(OverlayCanvasScript::Instance()->PanelImage()->raycastTarget);
  EXPECT_THAT(notices.seen, IsEmpty());

  harness.RunFrames(1);
  EXPECT_THAT(notices.seen, ElementsAre(std::to_string(start + 1) + " SceneExit"));
  EXPECT_TRUE(Engine::Log::Contains("SCENE: change to scene: FreeMode"));

  // These frames end at start + 30, one short of the switch: the panel is almost opaque and the
  // old scene is still active.
  harness.RunFrames(29);
  EXPECT_EQ(SceneManager::CurrentSceneName(), "SplashScene");
  EXPECT_NEAR(PanelAlpha(), 1, 0.01);
  harness.RunFrames(1);  // 0.5 s after SceneExit
  EXPECT_EQ(SceneManager::CurrentSceneName(), "FreeMode");
  EXPECT_THAT(notices.seen, ElementsAre(std::to_string(start + 1) + " SceneExit",
                                        std::to_string(start + 31) + " SceneEnter FreeMode"));
  EXPECT_EQ(SceneManager::TransitionTime(), 0.5f);  // written again by the new overlay
  EXPECT_FALSE(InputManager::TouchEvents());        // until the next scene's controller wants it
}

TEST_F(SceneFlowTest, AChangeSwitchesTouchOffThroughTheSwitchInstalledLastAndAResetForgetsIt) {
  // Static, so the lambda can count without a capture; it is set to zero by hand because a static
  // keeps its value if the test is repeated in one process.
  static int switched;
  switched = 0;
  SceneManager::SetTouchSwitch([] { ++switched; });
  SceneManager::ChangeScene(SceneObjectName::FREE_MODE_SCENE_NAME, 0);
  EXPECT_EQ(switched, 1);
  EXPECT_TRUE(InputManager::TouchEvents());  // the input manager's own switch was replaced

  // The reset drops the installed switch, so the second change leaves the count at 1.
  Engine::Application::Reset();
  SceneManager::ChangeScene(SceneObjectName::FREE_MODE_SCENE_NAME, 0);
  EXPECT_EQ(switched, 1);
}

TEST_F(SceneFlowTest, TheDelayComesBeforeSceneExitAndTheOverlaySetsTheTransitionTime) {
  harness.LoadScene("QuickFade");
  harness.RunFrames(1);
  EXPECT_EQ(SceneManager::TransitionTime(), 0.25f);
  SceneNotices notices;
  const auto start = Engine::Time::FrameCount();
  SceneManager::ChangeScene(SceneObjectName::SPLASH_SCENE_NAME, 0.2f);
  harness.RunUntil([] { return SceneManager::CurrentSceneName() == "SplashScene"; });
  // The delay of 0.2 s is 12 frames and QuickFade's transition of 0.25 s is 15, so the scene being
  // left sets the length of the fade.
  EXPECT_THAT(notices.seen, ElementsAre(std::to_string(start + 12) + " SceneExit",
                                        std::to_string(start + 12 + 15) + " SceneEnter SplashScene"));
}

// The switch comes in frame 31, a little over 0.5 s in, and all three callbacks are due later: at
// 0.6, 0.7 and 2 s. Running 3 s more takes the clock past each of them, so an empty list means
// they were cancelled and not just still waiting.
TEST_F(SceneFlowTest, ASceneChangeCancelsEveryTweenBeforeTheNextSceneLoads) {
  std::vector<std::string> calls;
  // Owner-less tweens would outlive their scene if the change did not cancel them.
  Engine::Tweens::DelayedCall(nullptr, 0.7, [&] { calls.push_back("late call"); });
  Engine::Tweens::Value(nullptr, 0.f, 1.f, 2.0, [](float) {}).OnComplete([&] { calls.push_back("late tween"); });
  auto* keeper = GameObject::Create("Keeper");
  Engine::Tweens::DelayedCall(keeper, 0.6, [&] { calls.push_back("scene call"); });

  SceneManager::ChangeScene(SceneObjectName::FREE_MODE_SCENE_NAME, 0);
  harness.RunFrames(31);
  ASSERT_EQ(SceneManager::CurrentSceneName(), "FreeMode");
  EXPECT_EQ(Engine::Tweens::RunningCount(), 0u);
  harness.RunSeconds(3);
  EXPECT_THAT(calls, IsEmpty());
}

// Starts an owner-less delayed call in every LateUpdate, which comes after the tweens in
// the frame and so also after the scene change's own step in the frame of the switch.
class LateCaller : public Engine::Component {
 public:
  std::vector<std::string>* ranIn = nullptr;

 protected:
  void LateUpdate() override {
    // The callback takes a copy of the pointer instead of the component, which may be gone with
    // its scene by the time the call runs.
    std::vector<std::string>* out = ranIn;
    Engine::Tweens::DelayedCall(nullptr, 0, [out] { out->push_back(SceneManager::CurrentSceneName()); });
  }
};

TEST_F(SceneFlowTest, NothingStartedLateInTheLastFrameOfASceneRunsInTheNext) {
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background ? "background load" : "direct change");
    // The first pass ends in FreeMode, so the second has to be brought back to the splash scene.
    harness.LoadScene(SceneObjectName::SPLASH_SCENE_NAME);
    harness.RunFrames(1);
    std::vector<std::string> ranIn;
    // The list is set before another frame runs, since the delayed calls write through the pointer
    // without a check.
    GameObject::Create("Late Caller")->AddComponent<LateCaller>()->ranIn = &ranIn;
    if (background)
      SceneManager::ChangeSceneAsync(SceneObjectName::FREE_MODE_SCENE_NAME, 0.2f);
    else
      SceneManager::ChangeScene(SceneObjectName::FREE_MODE_SCENE_NAME, 0);
    ASSERT_TRUE(harness.RunUntil([] { return SceneManager::CurrentSceneName() == "FreeMode"; }));
    // A call that had survived the switch has no delay left, so these frames would give it time to
    // run and record the new scene's name.
    harness.RunFrames(3);
    EXPECT_GT(ranIn.size(), 10u);  // the calls of the old scene ran while it lasted
    EXPECT_EQ(std::count(ranIn.begin(), ranIn.end(), "FreeMode"), 0);
  }
}

TEST_F(SceneFlowTest, TheOverlayStartsBlackAndFadesToClearOverItsFaderTime) {
  harness.LoadScene(SceneObjectName::SEQUENCE_MODE_SCENE_NAME);
  GameObject* panel = OverlayCanvasScript::Instance()->TopPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Name(), "Overlay Panel");
  EXPECT_EQ(panel->SiblingIndex(), panel->Parent()->ChildCount() - 1);
  // While the new scene fades in, the panel lets input through; a scene change turns this on.
  EXPECT_FALSE(OverlayCanvasScript::Instance()->PanelImage()->raycastTarget);

  harness.RunFrames(1);
  EXPECT_EQ(OverlayCanvasScript::Instance()->PanelImage()->color, Engine::Color::Black());
  // 15 of the 30 frames is half the time, where a cubic ease-out has 0.5 * 0.5 * 0.5 = 0.125 of
  // the alpha left.
  harness.RunFrames(15);
  const float halfway = PanelAlpha();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 0.5f);  // cubic ease-out: most of the way is done early
  harness.RunFrames(15);
  EXPECT_EQ(PanelAlpha(), 0.0f);
}

TEST_F(SceneFlowTest, FaderTimeWritesTheTransitionTimeToo) {
  OverlayCanvasScript::Instance()->SetFaderTime(0.1f);
  EXPECT_EQ(OverlayCanvasScript::Instance()->FaderTime(), 0.1f);
  EXPECT_EQ(SceneManager::TransitionTime(), 0.1f);
}

TEST_F(SceneFlowTest, BackgroundLoadReportsReadinessAndActivatesAfterTheTransition) {
  SceneNotices notices;
  const auto start = Engine::Time::FrameCount();
  // The load reaches its ready point in frame 3; the routine sees it in the next frame.
  SceneManager::LoadScene(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME);
  EXPECT_TRUE(SceneManager::HasPendingLoad());
  harness.RunFrames(10);
  EXPECT_THAT(notices.seen, ElementsAre(std::to_string(start + 4) + " SceneLoaded PuzzleLevelMenu"));
  EXPECT_TRUE(Engine::Log::Contains("SCENE: scene <PuzzleLevelMenu> loaded."));
  EXPECT_EQ(SceneManager::CurrentSceneName(), "SplashScene");  // held back

  // Unlike ChangeScene, this raises SceneExit within the call: the notice carries frame start +
  // 10, the one already reached, and the switch follows 30 frames later.
  SceneManager::ActivateLoadedScene();
  EXPECT_TRUE(Engine::Log::Contains("SCENE: change to loaded scene."));
  harness.RunUntil([] { return SceneManager::CurrentSceneName() == "PuzzleLevelMenu"; });
  EXPECT_THAT(notices.seen, ElementsAre(std::to_string(start + 4) + " SceneLoaded PuzzleLevelMenu",
                                        std::to_string(start + 10) + " SceneExit",
                                        std::to_string(start + 10 + 30) + " SceneEnter PuzzleLevelMenu"));
  EXPECT_FALSE(SceneManager::HasPendingLoad());
}

// Activating with nothing loaded throws, while a second load is only logged and dropped, so the
// first one stays pending and is the scene that opens.
TEST_F(SceneFlowTest, ASecondBackgroundLoadIsRefusedAndActivatingNothingFails) {
  try {
    SceneManager::ActivateLoadedScene();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No Scene loaded.");
  }

  SceneNotices notices;
  SceneManager::LoadScene(SceneObjectName::FREE_MODE_SCENE_NAME);
  SceneManager::LoadScene(SceneObjectName::SEQUENCE_MODE_SCENE_NAME);
  EXPECT_TRUE(Engine::Log::Contains("There is already a loaded scene to activate."));
  harness.RunFrames(5);
  EXPECT_THAT(notices.seen, ElementsAre(testing::EndsWith("SceneLoaded FreeMode")));
  SceneManager::ActivateLoadedScene();
  harness.RunSeconds(1);
  EXPECT_EQ(SceneManager::CurrentSceneName(), "FreeMode");
}

TEST_F(SceneFlowTest, ChangeSceneAsyncWaitsAtLeastTheMinimumTime) {
  const auto start = Engine::Time::FrameCount();
  SceneManager::ChangeSceneAsync(SceneObjectName::PUZZLE_MODE_SCENE_NAME, 1.0f);
  EXPECT_FALSE(InputManager::TouchEvents());
  // Listening from here misses nothing, as the first notice comes four frames after the call.
  SceneNotices notices;
  harness.RunUntil([] { return SceneManager::CurrentSceneName() == "PuzzleScene"; });
  // The load is ready by frame 4 but the minimum of 1 s holds SceneExit until frame 60; the
  // transition then adds 30.
  EXPECT_THAT(notices.seen, ElementsAre(std::to_string(start + 4) + " SceneLoaded PuzzleScene",
                                        std::to_string(start + 60) + " SceneExit",
                                        std::to_string(start + 90) + " SceneEnter PuzzleScene"));
}

TEST_F(SceneFlowTest, AnUnknownSceneNameLeavesTheEnginesErrorAndTheSceneAsItWas) {
  SceneManager::ChangeScene("NoSuchScene", 0);
  harness.RunSeconds(1);
  EXPECT_EQ(Engine::Log::CountStartingWith("Scene 'NoSuchScene' couldn't be loaded"), 1);
  EXPECT_EQ(SceneManager::CurrentSceneName(), "SplashScene");

  // No switch came of it, so a later load that is not a scene change cancels nothing.
  bool ran = false;
  // Due after 0.1 s, well within the 0.2 s run below. It has no owner, so only a cancel left over
  // from the failed change could stop it.
  Engine::Tweens::DelayedCall(nullptr, 0.1, [&] { ran = true; });
  harness.LoadScene(SceneObjectName::FREE_MODE_SCENE_NAME);
  harness.RunSeconds(0.2);
  EXPECT_TRUE(ran);
}

TEST_F(SceneFlowTest, GetGameControllerFindsTheTaggedObjectOfTheActiveScene) {
  EXPECT_EQ(SceneManager::GetGameController(), nullptr);
  auto* controller = GameObject::Create("Controller");
  controller->SetTag("GameController");
  EXPECT_EQ(SceneManager::GetGameController(), controller);
  // The lookup skips inactive objects, so switching the controller off is enough to hide it.
  controller->SetActive(false);
  EXPECT_EQ(SceneManager::GetGameController(), nullptr);
}

}  // namespace
}  // namespace Tarnvale
