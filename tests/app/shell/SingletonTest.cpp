/*
 * Checks that a singleton base class keeps its first instance and gets rid of a later one, across
 * scene loads and frames of a headless engine. A service on an object that outlives its scene
 * produces the duplicate when that scene is loaded twice. A controller that goes away with its
 * scene shows the opposite case, where the next instance has to register normally.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "shell/AbstractSingletonScript.h"
#include "shell/DontDestroyScript.h"

using Engine::GameObject;

namespace Tarnvale {
namespace {

// Counts how many instances ever got their first frame.
class PersistentService : public AbstractSingletonScript<PersistentService> {
 public:
  static inline int starts = 0;

 protected:
  void Start() override { ++starts; }
};

GameObject* MakeService() {
  return Engine::Instantiate([](GameObject* parent) {
    auto* o = GameObject::Create("Service", parent);
    o->AddComponent<DontDestroyScript>();
    o->AddComponent<PersistentService>();
    return o;
  });
}

class SingletonTest : public testing::Test {
 protected:
  void SetUp() override {
    // The counter is static and outlives the fixture, so starts counted in an earlier test would
    // otherwise leak into this one.
    PersistentService::starts = 0;
    Engine::Scenes::Register("WithService", [] { MakeService(); });
    Engine::Scenes::Register("Empty", [] {});
  }
  Engine::Headless::Harness harness;
};

TEST_F(SingletonTest, DuplicateFromALaterSceneIsRenamedAndDestroyed) {
  harness.LoadScene("WithService");
  PersistentService* first = PersistentService::Instance();
  ASSERT_NE(first, nullptr);

  harness.LoadScene("WithService");
  GameObject* duplicate = GameObject::Find("toDestroy");
  ASSERT_NE(duplicate, nullptr);
  EXPECT_EQ(PersistentService::Instance(), first);
  EXPECT_TRUE(Engine::Log::Contains("Destroying singleton <PersistentService> object."));

  // Destruction is deferred: right after the load the duplicate can still be found under its new
  // name, and one frame later it is gone.
  harness.RunFrames(1);
  EXPECT_EQ(GameObject::Find("toDestroy"), nullptr);
  EXPECT_EQ(PersistentService::Instance(), first);
  EXPECT_EQ(PersistentService::starts, 1);  // the duplicate never began its first frame
}

TEST_F(SingletonTest, DuplicateLineOnlyInDevelopmentBuilds) {
  // Configured before either service exists, because creating the second one is what could log the
  // line.
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = false});
  MakeService();
  MakeService();
  EXPECT_EQ(Engine::Log::CountStartingWith("Destroying singleton"), 0);
}

class SceneController : public AbstractSingletonScript<SceneController> {};

TEST_F(SingletonTest, InstanceOfAnUnloadedSceneReadsAsAbsentAndTheNextOneRegisters) {
  Engine::Scenes::Register("Controlled", [] { GameObject::Create("Controller")->AddComponent<SceneController>(); });
  harness.LoadScene("Controlled");
  EXPECT_TRUE(SceneController::HasInstance());
  harness.LoadScene("Empty");
  EXPECT_FALSE(SceneController::HasInstance());
  harness.LoadScene("Controlled");
  ASSERT_TRUE(SceneController::HasInstance());
  // The unchanged name shows that the second controller was not taken for a duplicate, which would
  // have been renamed to toDestroy.
  EXPECT_EQ(SceneController::Instance()->Name(), "Controller");
}

}  // namespace
}  // namespace Tarnvale
