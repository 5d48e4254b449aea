#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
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
    Scenes::Register("First", [this] { GameObject::Create("FirstRoot")->AddComponent<Recorder>(log, "first"); });
    Scenes::Register("Second", [this] { GameObject::Create("SecondRoot")->AddComponent<Recorder>(log, "second"); });
    changes = Scenes::ActiveSceneChanged.Subscribe(
        [this](const std::string& before, const std::string& now) { log.Add("changed " + before + "->" + now); });
  }
  CallLog log;  // outlives the harness, whose reset still calls the recorders
  Engine::Headless::Harness harness;
  Engine::Subscription changes;
};

TEST_F(SceneTest, LoadUnloadsTheOldSceneAndAnnouncesTheNewOne) {
  harness.LoadScene("First");
  harness.RunFrames(1);
  log.Clear();
  harness.LoadScene("Second");
  EXPECT_THAT(log.calls, ElementsAre("first.OnDisable", "first.OnDestroy", "second.Awake", "second.OnEnable",
                                     "changed First->Second"));
  EXPECT_EQ(Scenes::ActiveScene().Name(), "Second");
  EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
}

TEST_F(SceneTest, LoadRequestedInsideAFrameHappensAtItsEnd) {
  harness.LoadScene("First");
  struct Loader : Engine::Component {
    void Update() override { Scenes::LoadScene("Second"); }
  };
  GameObject::Create("Loader")->AddComponent<Loader>();
  log.Clear();
  harness.RunFrames(1);
  EXPECT_THAT(log.calls, ElementsAre("first.Start", "first.Update", "first.LateUpdate", "first.OnDisable",
                                     "first.OnDestroy", "second.Awake", "second.OnEnable", "changed First->Second"));
}

TEST_F(SceneTest, ObjectsMarkedToSurviveStayAcrossLoads) {
  harness.LoadScene("First");
  auto* keeper = GameObject::Create("Keeper");
  GameObject::DontDestroyOnLoad(keeper);
  Engine::Ref<GameObject> ref(keeper);
  harness.LoadScene("Second");
  EXPECT_TRUE(ref);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
}

TEST_F(SceneTest, BackgroundLoadHoldsActivationUntilAllowed) {
  harness.LoadScene("First");
  auto load = Scenes::LoadSceneAsync("Second");
  load->allowSceneActivation = false;
  harness.RunFrames(10);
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
  EXPECT_GE(Scenes::SceneCountInBuildSettings(), 2);
}

}  // namespace
