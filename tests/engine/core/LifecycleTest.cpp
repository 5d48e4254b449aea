#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/Recorder.h"

using Engine::Application;
using Engine::GameObject;
using testing::ElementsAre;
using TestSupport::CallLog;
using TestSupport::Recorder;

namespace {

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

class LifecycleTest : public testing::Test {
 protected:
  void SetUp() override { Application::Reset(); }
  void TearDown() override { Application::Reset(); }
  CallLog log;
};

TEST_F(LifecycleTest, SceneLoadAwakensEveryObjectBeforeTheFirstFrame) {
  Engine::Scenes::Register("LifecycleScene", [this] {
    auto* a = GameObject::Create("A");
    a->AddComponent<Recorder>(log, "a");
    auto* b = GameObject::Create("B", a);
    b->AddComponent<Recorder>(log, "b");
    log.Add("built");
  });
  Engine::Scenes::LoadScene("LifecycleScene");
  EXPECT_THAT(log.calls, ElementsAre("built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
  log.Clear();
  Application::RunFrame(kFrame);
  EXPECT_THAT(log.calls, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
  auto* o = GameObject::Create("O");
  o->SetActive(false);
  o->AddComponent<Recorder>(log, "r");
  EXPECT_TRUE(log.calls.empty());
  o->SetActive(true);
  EXPECT_THAT(log.calls, ElementsAre("r.Awake", "r.OnEnable"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndDestructionIsDeferred) {
  auto* parent = GameObject::Create("P");
  parent->AddComponent<Recorder>(log, "p");
  auto* child = GameObject::Create("C", parent);
  child->AddComponent<Recorder>(log, "c");
  Application::RunFrame(kFrame);
  log.Clear();

  parent->SetActive(false);
  EXPECT_THAT(log.calls, ElementsAre("p.OnDisable", "c.OnDisable"));
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  log.Clear();

  Engine::Ref<GameObject> ref(child);
  GameObject::Destroy(child);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  Application::RunFrame(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_THAT(log.calls,
              ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"));
}

TEST_F(LifecycleTest, TemplateBuildsTheWholeTreeBeforeAwake) {
  GameObject* root = Engine::Instantiate([&](GameObject* parent) {
    auto* r = GameObject::Create("Root", parent);
    r->AddComponent<Recorder>(log, "root");
    auto* leaf = GameObject::Create("Leaf", r);
    leaf->AddComponent<Recorder>(log, "leaf");
    log.Add("built");
    return r;
  });
  EXPECT_EQ(root->FindChild("Leaf")->Name(), "Leaf");
  EXPECT_THAT(log.calls, ElementsAre("built", "root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"));
}

class Thrower : public Engine::Component {
 protected:
  void Update() override { throw std::runtime_error("boom in Update"); }
};

TEST_F(LifecycleTest, ExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
  GameObject::Create("T")->AddComponent<Thrower>();
  GameObject::Create("R")->AddComponent<Recorder>(log, "r");
  Application::RunFrame(kFrame);
  EXPECT_TRUE(Engine::Log::Contains("boom in Update"));
  EXPECT_THAT(log.calls, testing::Contains("r.Update"));
}

}  // namespace
