/*
 * Drives the scene manager through the headless harness and checks which scene is active, which
 * objects survive, and in what order callbacks run. Scenes are registered as a name plus a
 * builder. Loading one tears down the old scene's objects, runs the builder and then raises the
 * change event. Recorders and event handlers write to one shared log, so a single list shows how
 * component callbacks and scene events interleave. Tests clear the log once the starting scene is
 * up, leaving just the lines of the step under test. A load asked for between frames happens at
 * once, while one asked for inside a frame or inside another load is deferred.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/Recorder.h"

using Engine::GameObject;
using Engine::Scenes;
using testing::ElementsAre;
using TestSupport::CallLog;
using TestSupport::Recorder;

namespace {

class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    // The builders capture this fixture, so each test registers them again to make them write to
    // its own log.
    Scenes::Register("First", [this] { GameObject::Create("FirstRoot")->AddComponent<Recorder>(log, "first"); });
    Scenes::Register("Second", [this] { GameObject::Create("SecondRoot")->AddComponent<Recorder>(log, "second"); });
    changes = Scenes::ActiveSceneChanged.Subscribe(
        [this](const std::string& before, const std::string& now) { log.Add("changed " + before + "->" + now); });
  }
  CallLog log;  // outlives the harness, whose reset still calls the recorders
  Engine::Headless::Harness harness;
  // Declared last and so destroyed first, while the harness and the log its handler writes to
  // still exist.
  Engine::Subscription changes;
};

TEST_F(SceneTest, LoadUnloadsTheOldSceneAndAnnouncesTheNewOne) {
  harness.LoadScene("First");
  // This frame uses up the first scene's Start and updates, so the list below holds the effects of
  // the load alone.
  harness.RunFrames(1);
  log.Clear();
  auto unloaded = Scenes::SceneUnloaded.Subscribe([this](const std::string& name) { log.Add("unloaded " + name); });
  harness.LoadScene("Second");
  // No second.Start appears: Start belongs to the first frame after the load, and no frame has run
  // since.
  EXPECT_THAT(log.calls, ElementsAre("first.OnDisable", "first.OnDestroy", "unloaded First", "second.Awake",
                                     "second.OnEnable", "changed First->Second"));
  EXPECT_EQ(Scenes::ActiveScene().Name(), "Second");
  EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
}

TEST_F(SceneTest, LoadRequestedInsideAFrameHappensAtItsEnd) {
  harness.LoadScene("First");
  // Lives in First and goes away with it, so it asks in one frame only. It is no Recorder and adds
  // no lines of its own.
  struct Loader : Engine::Component {
    void Update() override { Scenes::LoadScene("Second"); }
  };
  GameObject::Create("Loader")->AddComponent<Loader>();
  log.Clear();
  harness.RunFrames(1);
  // The request comes from Update, yet first.LateUpdate still runs: the frame finishes on the old
  // scene before the switch. The new scene gets Awake and OnEnable in that same frame, but not
  // Start.
  EXPECT_THAT(log.calls, ElementsAre("first.Start", "first.Update", "first.LateUpdate", "first.OnDisable",
                                     "first.OnDestroy", "second.Awake", "second.OnEnable", "changed First->Second"));
}

TEST_F(SceneTest, ObjectsMarkedToSurviveStayAcrossLoads) {
  harness.LoadScene("First");
  auto* keeper = GameObject::Create("Keeper");
  GameObject::DontDestroyOnLoad(keeper);
  Engine::Ref<GameObject> ref(keeper);
  harness.LoadScene("Second");
  // The reference turns false once its object is destroyed, so this shows that the same object
  // lived on, not a new one with its name.
  EXPECT_TRUE(ref);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
}

TEST_F(SceneTest, BackgroundLoadHoldsActivationUntilAllowed) {
  harness.LoadScene("First");
  auto load = Scenes::LoadSceneAsync("Second");
  load->allowSceneActivation = false;
  harness.RunFrames(10);
  // A held load stops at 0.9 however many frames pass. The rest belongs to activation, which needs
  // one more frame after the flag is set.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(Scenes::ActiveScene().Name(), "First");
  load->allowSceneActivation = true;
  harness.RunFrames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::ActiveScene().Name(), "Second");
}

TEST_F(SceneTest, UnknownSceneNameIsAnError) {
  EXPECT_THROW(Scenes::LoadScene("Nowhere"), std::runtime_error);
  // A lower bound, because names besides the two from SetUp may be registered.
  EXPECT_GE(Scenes::SceneCountInBuildSettings(), 2);
}

TEST_F(SceneTest, RegisteredNamesAreInBuildOrderAndARegisteredAgainNameKeepsItsPlace) {
  Scenes::Register("Third", [] {});
  Scenes::Register("First", [] {});
  const std::vector<std::string> names = Scenes::RegisteredNames();
  // An absent name gives names.size(), a position after every real one.
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  ASSERT_EQ(static_cast<int>(names.size()), Scenes::SceneCountInBuildSettings());
  // First was registered in SetUp and again above. Had the second call moved it to the end, it
  // would now come after Second.
  EXPECT_LT(at("First"), at("Second"));
  EXPECT_LT(at("Second"), at("Third"));
  EXPECT_EQ(std::count(names.begin(), names.end(), "First"), 1);
}

// Asks for a scene load from its Awake, as a boot scene that moves straight on does.
struct LoadsOnAwake : Engine::Component {
  // The name is passed to the constructor because Awake reads it while the scene is still loading.
  explicit LoadsOnAwake(std::string scene) : next(std::move(scene)) {}
  std::string next;
  void Awake() override { Scenes::LoadScene(next); }
};

// Starts the Boot load in three ways. Each time Boot must become active first, and the load its
// Awake asks for must wait for the next frame instead of running nested inside the first.
TEST_F(SceneTest, LoadAskedForDuringALoadWaitsForTheEndOfTheNextFrame) {
  Scenes::Register("Boot", [] { GameObject::Create("Boot")->AddComponent<LoadsOnAwake>("Second"); });
  struct Loader : Engine::Component {
    void Update() override {
      Scenes::LoadScene("Boot");
      GameObject::Destroy(this);
    }
  };
  struct Case {
    const char* name;
    std::function<void(Engine::Headless::Harness&)> loadBoot;
  };
  const std::vector<Case> cases = {
      {"between frames", [](auto& h) { h.LoadScene("Boot"); }},
      {"inside a frame",
       [](auto& h) {
         GameObject::Create("Loader")->AddComponent<Loader>();
         h.RunFrames(1);
       }},
      {"in the background",
       [](auto& h) {
         auto load = Scenes::LoadSceneAsync("Boot");
         // Stops as soon as the load is done. A further frame would already carry out the load
         // that Boot asked for.
         h.RunUntil([&] { return load->isDone; });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The round before ended in Second, so this brings every case back to the same starting scene.
    harness.LoadScene("First");
    log.Clear();
    c.loadBoot(harness);
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Boot");
    EXPECT_THAT(log.calls, testing::Contains("changed First->Boot"));
    EXPECT_THAT(log.calls, testing::Not(testing::Contains("second.Awake")));
    log.Clear();
    harness.RunFrames(1);
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Second");
    // Boot holds no Recorder, so its teardown leaves no lines and the list starts with Second.
    EXPECT_THAT(log.calls, ElementsAre("second.Awake", "second.OnEnable", "changed Boot->Second"));
  }

  // A handler of the scene change that loads the next scene waits the same way.
  auto onward = Scenes::ActiveSceneChanged.Subscribe([](const std::string&, const std::string& now) {
    // The handler also hears about the switch to Second. Without the test on the name it would ask
    // for Second again after every switch.
    if (now == "First") Scenes::LoadScene("Second");
  });
  log.Clear();
  harness.LoadScene("First");
  EXPECT_THAT(log.calls, ElementsAre("second.OnDisable", "second.OnDestroy", "first.Awake", "first.OnEnable",
                                     "changed Second->First"));
  harness.RunFrames(1);
  EXPECT_EQ(Scenes::ActiveScene().Name(), "Second");
}

TEST_F(SceneTest, LastLoadAskedForInAFrameWins) {
  harness.LoadScene("First");
  Scenes::Register("Third", [this] { GameObject::Create("ThirdRoot")->AddComponent<Recorder>(log, "third"); });
  struct TwoLoads : Engine::Component {
    void Update() override {
      Scenes::LoadScene("Second");
      Scenes::LoadScene("Third");
    }
  };
  GameObject::Create("Loader")->AddComponent<TwoLoads>();
  log.Clear();
  harness.RunFrames(1);
  EXPECT_EQ(Scenes::ActiveScene().Name(), "Third");
  // The later request replaces the earlier one. Were they queued, Second would be built and torn
  // down on the way to Third.
  EXPECT_THAT(log.calls, testing::Not(testing::Contains("second.Awake")));
  EXPECT_THAT(log.calls, testing::Contains("changed First->Third"));
}

TEST_F(SceneTest, OnlyARootSurvivesLoadsAndAMarkedChildGoesWithItsScene) {
  harness.LoadScene("First");
  GameObject* root = GameObject::Find("FirstRoot");
  GameObject* child = GameObject::Create("Child", root);
  Engine::Ref<GameObject> childRef(child);
  GameObject::DontDestroyOnLoad(child);
  // Marking a child is refused with a logged message, not an exception, and the child stays under
  // its parent in the active scene.
  EXPECT_TRUE(
      Engine::Log::Contains("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects."));
  EXPECT_EQ(root->GetScene(), &Scenes::ActiveScene());
  harness.LoadScene("Second");
  EXPECT_FALSE(childRef);
  EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
}

// Asks for a load while it is being torn down.
struct LoadsOnDestroy : Engine::Component {
  void OnDestroy() override { Scenes::LoadScene("Second"); }
};

TEST_F(SceneTest, ResetDropsPendingLoadsAndLoadsAskedForDuringIt) {
  harness.LoadScene("First");
  GameObject::Create("Loader")->AddComponent<LoadsOnDestroy>();
  GameObject::Destroy(GameObject::Find("FirstRoot"));  // pending: torn down once, by the reset
  // Makes three things for the reset to deal with: a pending destroy, an unfinished background
  // load and a load requested from OnDestroy.
  auto background = Scenes::LoadSceneAsync("Second");
  Engine::Application::Reset();
  EXPECT_EQ(Scenes::ActiveScene().Name(), "");
  EXPECT_EQ(Scenes::ActiveScene().RootCount(), 0);
  EXPECT_EQ(Scenes::PersistentScene().RootCount(), 0);
  // Gives a load that had outlived the reset the frames it would need to show itself.
  harness.RunFrames(5);
  EXPECT_EQ(Scenes::ActiveScene().Name(), "");
  EXPECT_FALSE(background->isDone);
  // FirstRoot was marked for destruction and also belonged to the scene being reset, but is torn
  // down once.
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "first.OnDestroy"), 1);
}

TEST_F(SceneTest, BackgroundAndImmediateLoadsDueInOneFrameSwitchInThatOrder) {
  harness.LoadScene("First");
  Scenes::Register("Third", [this] { GameObject::Create("ThirdRoot")->AddComponent<Recorder>(log, "third"); });
  auto background = Scenes::LoadSceneAsync("Second");
  harness.RunFrames(3);  // ready, activation due on the next frame
  struct Loader : Engine::Component {
    void Update() override { Scenes::LoadScene("Third"); }
  };
  // Loader belongs to First, so its Update has to run before the background switch unloads that
  // scene.
  GameObject::Create("Loader")->AddComponent<Loader>();
  log.Clear();
  harness.RunFrames(1);
  EXPECT_TRUE(background->isDone);
  EXPECT_EQ(Scenes::ActiveScene().Name(), "Third");
  // Keeps only the scene changes, as their order is the point here. The reverse order would end in
  // Second.
  std::erase_if(log.calls, [](const std::string& call) { return !call.starts_with("changed"); });
  EXPECT_THAT(log.calls, ElementsAre("changed First->Second", "changed Second->Third"));
}

TEST_F(SceneTest, FindSeesActiveObjectsOfEveryLoadedSceneAndSceneFindSeesAll) {
  harness.LoadScene("First");
  auto* hidden = GameObject::Create("Hidden");
  auto* under = GameObject::Create("Under", hidden);
  // Only the parent is switched off. Under stays active itself but is hidden by its parent, so the
  // global Find skips both.
  hidden->SetActive(false);
  auto* kept = GameObject::Create("Kept");
  GameObject::DontDestroyOnLoad(kept);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("Under"), nullptr);
  EXPECT_EQ(GameObject::Find("Kept"), kept);
  EXPECT_EQ(Scenes::ActiveScene().Find("Hidden"), hidden);
  EXPECT_EQ(Scenes::ActiveScene().Find("Under"), under);
  // Marking Kept moved it out of the active scene, so the scene's own Find misses it while the
  // global one still finds it.
  EXPECT_EQ(Scenes::ActiveScene().Find("Kept"), nullptr);
}

}  // namespace
