// Input to world objects: the camera's raycaster, the 2D collision reporters and the
// physics draggable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/PhysicsRaycaster.h"
#include "engine/world/Rigidbody2D.h"
#include "engine/world/SpringJoint2D.h"
#include "input/ClickableObjectScript.h"
#include "input/Collision2DManager.h"
#include "input/Collision2DScript.h"
#include "input/Draggable2DPhysicsScript.h"
#include "input/InputManager.h"
#include "scenes/SceneBasics.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Engine::Headless::PointerScript;
using testing::ElementsAre;
using testing::IsEmpty;

// The object is created without a parent, so its local position is also its world position. The
// tests rely on that when they give the same coordinates to ScreenOf.
GameObject* MakeWorldBox(const std::string& name, Vec2 at, Vec2 size) {
  auto* o = GameObject::Create(name);
  o->transform.localPosition = at;
  o->AddComponent<Engine::BoxCollider2D>()->size = size;
  return o;
}

// The pointer script is built from the harness, so the harness has to be declared first: members
// are initialised in declaration order.
class WorldInputTest : public testing::Test {
 protected:
  // Two scenes are registered but only "World" is loaded. "Bare" has an empty builder and waits
  // for the test that needs a scene without a camera. The frame at the end runs before any test
  // body adds its own objects.
  void SetUp() override {
    Engine::Scenes::Register("World", [] { Scenes::SceneBasics::BuildSceneFrame(); });
    Engine::Scenes::Register("Bare", [] {});
    harness.LoadScene("World");
    harness.RunFrames(1);
  }
  // The screen point over a world point, as the main camera shows it.
  static Vec2 ScreenOf(Vec2 world) { return Engine::Camera::Main()->WorldToScreenPoint(Engine::Vec3(world)).XY(); }

  Engine::Headless::Harness harness;
  PointerScript pointer{harness};
};

// Three taps hit the same spot, so the count alone shows what the switch does: 1 with camera touch
// on, still 1 after the tap made while it is off, and 2 once it is on again.
TEST_F(WorldInputTest, CameraTouchSwitchesPointerInputToWorldObjects) {
  GameObject* stone = MakeWorldBox("Stone", {1, 1}, {1, 1});
  int clicks = 0;
  // The handler writes to a local by reference, which is why the subscription is ended explicitly
  // before the test returns.
  auto sub = stone->AddComponent<ClickableObjectScript>()->Clicked.Subscribe([&] { ++clicks; });
  harness.RunFrames(1);
  pointer.TapAt(ScreenOf({1, 1}));
  EXPECT_EQ(clicks, 1);

  InputManager::DisableCameraTouch();
  pointer.TapAt(ScreenOf({1, 1}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(InputManager::TouchEvents());  // the UI and the polling are another switch

  InputManager::EnableCameraTouch();
  pointer.TapAt(ScreenOf({1, 1}));
  EXPECT_EQ(clicks, 2);
  sub.Unsubscribe();
}

// Both switches must throw with the same message in two situations: a main camera that has lost
// its raycaster, and a scene with no main camera.
TEST_F(WorldInputTest, SwitchingCameraTouchFailsWhenTheMainCameraHasNoRaycaster) {
  // Held in a lambda because the same check runs once per situation. The loop takes pointers to
  // the two static functions, which works only while they share one signature.
  const auto expectFailure = [] {
    for (auto* op : {&InputManager::DisableCameraTouch, &InputManager::EnableCameraTouch}) {
      try {
        op();
        // Reached only if the call returns normally. Without this line a switch that silently did
        // nothing would pass, since the message check sits in the handler.
        ADD_FAILURE() << "no exception";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Main camera doesn't have a raycast.");
      }
    }
  };
  // Only the component is destroyed, so the camera itself stays. A frame then runs before the
  // switches are tried.
  GameObject::Destroy(Engine::Camera::Main()->GetComponent<Engine::PhysicsRaycaster>());
  harness.RunFrames(1);
  expectFailure();
  harness.LoadScene("Bare");  // no camera at all
  expectFailure();
}

// The crate's lower edge starts at -0.5 and the ground's upper edge is at -1.5, so the crate falls
// one unit before they touch. Only the crate carries a reporter, so one contact gives one pair of
// entries and the ground adds none of its own.
TEST_F(WorldInputTest, CollisionReportersRaiseTheirOwnEventsThenTheManagersThenLog) {
  MakeWorldBox("Ground", {0, -2}, {10, 1});
  GameObject* crate = MakeWorldBox("Crate", {0, 0}, {1, 1});
  crate->AddComponent<Engine::Rigidbody2D>();
  auto* reporter = crate->AddComponent<Collision2DScript>();
  // Declared before the subscriptions so that it outlives them, because their handlers append to
  // it by reference.
  std::vector<std::string> seen;
  Engine::Subscriptions subs;
  subs.Add(reporter->CollisionStarted,
           [&](const Engine::Collision2D& c) { seen.push_back("own started with " + c.gameObject->Name()); });
  subs.Add(Collision2DManager::CollisionStarted, [&](GameObject* o, const Engine::Collision2D& c) {
    seen.push_back("manager started " + o->Name() + " with " + c.gameObject->Name());
    // Checked inside the manager's handler because the order can be seen only at that moment; once
    // the event is over the line is already in the log.
    EXPECT_FALSE(Engine::Log::Contains("COLLISION: <Crate> starts collide with <Ground>."));  // the line comes after
  });
  harness.RunSeconds(2);
  // The match is exact in content and order. It also shows that a crate resting on the ground for
  // the remaining time does not report the start again.
  EXPECT_THAT(seen, ElementsAre("own started with Ground", "manager started Crate with Ground"));
  EXPECT_TRUE(Engine::Log::Contains("COLLISION: <Crate> starts collide with <Ground>."));

  // Lifted off the ground, the contact ends.
  seen.clear();
  subs.Add(reporter->CollisionEnded,
           [&](const Engine::Collision2D& c) { seen.push_back("own ended with " + c.gameObject->Name()); });
  subs.Add(Collision2DManager::CollisionEnded, [&](GameObject* o, const Engine::Collision2D& c) {
    seen.push_back("manager ended " + o->Name() + " with " + c.gameObject->Name());
  });
  // The start handlers are still subscribed here. If the crate landed again within the ten frames,
  // an extra "started" entry would break the exact match below.
  crate->GetComponent<Engine::Rigidbody2D>()->SetVelocity({0, 20});
  harness.RunFrames(10);
  EXPECT_THAT(seen, ElementsAre("own ended with Ground", "manager ended Crate with Ground"));
  EXPECT_TRUE(Engine::Log::Contains("COLLISION: <Crate> ends collide with <Ground>."));
}

// The gate spans -1.25 to -0.75 in height and the ball's lower edge starts at -0.25. The ball
// therefore enters after falling half a unit and is clear of the gate once its centre passes -1.5.
// The reporter sits on the gate, which does not move, while the ball has the body and no reporter.
TEST_F(WorldInputTest, TriggerReportersNameTheColliderThatEntersAndLeaves) {
  GameObject* gate = MakeWorldBox("Gate", {0, -1}, {4, 0.5f});
  // As a trigger the gate lets the ball pass through, so the contact arrives through the trigger
  // events and can end without any push.
  gate->GetComponent<Engine::BoxCollider2D>()->isTrigger = true;
  auto* reporter = gate->AddComponent<Collision2DScript>();
  GameObject* ball = MakeWorldBox("Ball", {0, 0}, {0.5f, 0.5f});
  ball->AddComponent<Engine::Rigidbody2D>();
  std::vector<std::string> seen;
  Engine::Subscriptions subs;
  subs.Add(reporter->TriggerStarted, [&](Engine::Collider2D* c) { seen.push_back("own enter " + c->Name()); });
  subs.Add(reporter->TriggerEnded, [&](Engine::Collider2D* c) { seen.push_back("own exit " + c->Name()); });
  subs.Add(Collision2DManager::TriggerStarted, [&](GameObject* o, Engine::Collider2D* c) {
    seen.push_back("manager enter " + o->Name() + " " + c->Name());
  });
  subs.Add(Collision2DManager::TriggerEnded, [&](GameObject* o, Engine::Collider2D* c) {
    seen.push_back("manager exit " + o->Name() + " " + c->Name());
  });
  harness.RunSeconds(2);  // the ball falls through the gate
  EXPECT_THAT(seen,
              ElementsAre("own enter Ball", "manager enter Gate Ball", "own exit Ball", "manager exit Gate Ball"));
  // The first name in the line is the object that carries the reporter, the second the collider it
  // met, the same order as in the manager's events.
  EXPECT_TRUE(Engine::Log::Contains("COLLISION: <Gate> enters in trigger area <Ball>."));
  EXPECT_TRUE(Engine::Log::Contains("COLLISION: <Gate> exits from trigger area <Ball>."));
}

// Only the log depends on the build type: the event must still arrive once, while no line with the
// collision prefix is written.
TEST_F(WorldInputTest, CollisionLinesOnlyInDevelopmentBuilds) {
  // Set before the objects exist, so the reporter runs under this configuration from its first
  // frame.
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = false});
  MakeWorldBox("Ground", {0, -2}, {10, 1});
  GameObject* crate = MakeWorldBox("Crate", {0, 0}, {1, 1});
  crate->AddComponent<Engine::Rigidbody2D>();
  crate->AddComponent<Collision2DScript>();
  int started = 0;
  auto sub =
      Collision2DManager::CollisionStarted.Subscribe([&](GameObject*, const Engine::Collision2D&) { ++started; });
  harness.RunSeconds(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Engine::Log::CountStartingWith("COLLISION: "), 0);
  // The manager's event is static and not owned by this test, so the handler must be taken off
  // before the counter it refers to goes away.
  sub.Unsubscribe();
}

class PhysicsDraggableTest : public WorldInputTest {
 protected:
  // The base set-up comes first because it loads the scene that the ball is created in. Gravity is
  // switched off so that the spring is what moves the ball. The draggable is added after the body
  // and the spring, and the closing frame lets it tune both before a test looks at them.
  void SetUp() override {
    WorldInputTest::SetUp();
    ball = MakeWorldBox("Ball", {0, 0}, {1, 1});
    body = ball->AddComponent<Engine::Rigidbody2D>();
    body->gravityScale = 0;
    spring = ball->AddComponent<Engine::SpringJoint2D>();
    draggable = ball->AddComponent<Draggable2DPhysicsScript>();
    harness.RunFrames(1);
  }
  GameObject* ball = nullptr;
  Engine::Rigidbody2D* body = nullptr;
  Engine::SpringJoint2D* spring = nullptr;
  Draggable2DPhysicsScript* draggable = nullptr;
};

// The body does nothing but call for checks, since the frame run in the set-up has already applied
// the values. The drag of 0 is the resting value, which the next test sees rise to 10 during a
// drag and return on release.
TEST_F(PhysicsDraggableTest, TheFirstFrameTunesTheBodyAndTheSpringAndLeavesTheSpringOff) {
  EXPECT_EQ(body->linearDrag, 0);
  EXPECT_EQ(body->angularDrag, 1);
  EXPECT_EQ(spring->distance, 0.01f);
  EXPECT_EQ(spring->dampingRatio, 1);
  EXPECT_EQ(spring->frequency, 2);
  EXPECT_FALSE(spring->autoConfigureConnectedAnchor);
  EXPECT_FALSE(spring->autoConfigureDistance);
  EXPECT_TRUE(spring->enableCollision);
  EXPECT_FALSE(spring->Enabled());
}

// Covers one whole drag: press, ten moves, a wait and a release. The four handlers share one list,
// so it shows that the object's own event precedes the manager's at both ends and that ten moves
// raise a single start.
TEST_F(PhysicsDraggableTest, TheSpringPullsTheBodyTowardsTheFingerOnlyWhileDragged) {
  std::vector<std::string> seen;
  Engine::Subscriptions subs;
  subs.Add(draggable->DragStarted, [&] { seen.push_back("own started"); });
  subs.Add(draggable->DragEnded, [&] { seen.push_back("own ended"); });
  subs.Add(InputManager::DragAndDropHandler::DragStarted,
           [&](GameObject* o) { seen.push_back("manager started " + o->Name()); });
  subs.Add(InputManager::DragAndDropHandler::DragEnded,
           [&](GameObject* o) { seen.push_back("manager ended " + o->Name()); });

  pointer.PressAt(ScreenOf({0, 0}));
  // The finger goes from 0.3 to 3.0 in steps of 0.3. From the second step, at 0.6, it is past the
  // ball's starting edge at 0.5, and the drag has to hold all the same.
  for (int i = 1; i <= 10; ++i) pointer.MoveToPoint(ScreenOf({0.3f * static_cast<float>(i), 0}));
  EXPECT_TRUE(draggable->IsDragging());
  EXPECT_TRUE(spring->Enabled());
  EXPECT_EQ(body->linearDrag, 10);
  // The anchor follows the finger in world units, so a finger over x 3 gives an anchor of 3. The
  // small tolerance covers the conversion to screen points and back.
  EXPECT_NEAR(spring->connectedAnchor.x, 3, 1e-3);
  EXPECT_NEAR(spring->connectedAnchor.y, 0, 1e-3);
  // The anchor moves with the finger but the ball trails behind on the spring, so it needs time
  // before its own position is compared, and then with a wider tolerance.
  harness.RunSeconds(2);
  EXPECT_NEAR(ball->transform.localPosition.x, 3, 0.2);  // pulled to the finger

  pointer.Release();
  EXPECT_FALSE(draggable->IsDragging());
  EXPECT_FALSE(spring->Enabled());
  EXPECT_EQ(body->linearDrag, 0);
  EXPECT_THAT(seen, ElementsAre("own started", "manager started Ball", "own ended", "manager ended Ball"));
  EXPECT_TRUE(Engine::Log::Contains("INPUT: start dragging <Ball> object."));
  EXPECT_TRUE(Engine::Log::Contains("INPUT: stop dragging <Ball> object."));
}

}  // namespace
}  // namespace Tarnvale
