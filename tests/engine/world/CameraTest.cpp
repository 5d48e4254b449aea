/*
 * Checks the camera's mapping between screen and world, the choice of main camera, and taps on
 * world objects. In the tap tests a world point is projected to the screen and tapped there; the
 * raycaster beside the camera looks for colliders under it, and the object hit logs its name in
 * `taps`. The tests then compare that list, which shows both who was hit and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/PointerScript.h"
#include "engine/device/Screen.h"
#include "engine/input/PointerHandlers.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/BoxCollider3D.h"
#include "engine/world/Camera.h"
#include "engine/world/PhysicsRaycaster.h"
#include "engine/world/SpriteRenderer.h"
#include "support/UiTree.h"

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Headless::Harness;
using Engine::Headless::PointerScript;
using testing::ElementsAre;
using testing::IsEmpty;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The default place is 10 in front of the z = 0 plane on the negative side, looking towards
// positive z, so objects at z = 0 have a depth of 10.
Camera* MakeMainCamera(Vec3 at = {0, 0, -10}) {
  GameObject* o = GameObject::Create("Main Camera");
  o->SetTag(Camera::MAIN_CAMERA_TAG);
  o->transform.localPosition = at;
  o->AddComponent<Engine::PhysicsRaycaster>();
  return o->AddComponent<Camera>();
}

TEST(Camera, ScreenAndWorldPointsMapBothWays) {
  Harness harness;
  Engine::Screen::SetSize(1920, 1080);
  Camera* camera = MakeMainCamera({3, -2, -10});
  // The view is 10 units high, so 1080 pixels give 108 pixels per unit; the width follows from the
  // screen's aspect.
  EXPECT_NEAR(camera->ViewSize().x, 10 * 16.0f / 9, 1e-4f);
  EXPECT_NEAR(camera->ViewSize().y, 10, 1e-6f);

  // The z of a screen point is its distance in front of the camera: -10 + 10 = 0.
  ExpectNear(camera->ScreenToWorldPoint({960, 540, 10}), {3, -2, 0});
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), {3 - 5 * 16.0f / 9, -7, -10});
  ExpectNear(camera->ScreenToWorldPoint({1920, 1080, 4}), {3 + 5 * 16.0f / 9, 3, -6});
  // One unit right of and above the camera is 108 pixels each way, and the depth is 2 + 10 = 12.
  // Depth does not shrink the offset, as the view has no perspective.
  ExpectNear(camera->WorldToScreenPoint({4, -1, 2}), {960 + 108, 540 + 108, 12});
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-7.5f, 2.25f, 1}})
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
}

TEST(Camera, TheMainCameraIsTheFirstTaggedOneThatIsOn) {
  Harness harness;
  EXPECT_EQ(Camera::Main(), nullptr);
  auto* untagged = GameObject::Create("Side")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = MakeMainCamera();
  Camera* second = MakeMainCamera();
  EXPECT_EQ(Camera::Main(), first);
  // An inactive object and, below, a disabled component both take a camera out of the choice.
  first->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // The tag is changed after the camera was made, so the choice must follow the current tag.
  untagged->gameObject().SetTag(Camera::MAIN_CAMERA_TAG);
  EXPECT_EQ(Camera::Main(), untagged);
}

class Tappable : public Engine::Component, public Engine::PointerClickHandler {
 public:
  explicit Tappable(std::vector<std::string>& taps) : taps_(taps) {}
  void OnPointerClick(Engine::PointerEventData&) override { taps_.push_back(Name()); }

 private:
  // Refers to the test's own list, so several objects log into one shared order.
  std::vector<std::string>& taps_;
};

GameObject* MakeTappable(const std::string& name, Vec3 at, std::vector<std::string>& taps, bool threeD = false) {
  GameObject* o = GameObject::Create(name);
  o->transform.localPosition = at;
  if (threeD)
    o->AddComponent<Engine::BoxCollider3D>();
  else
    o->AddComponent<Engine::BoxCollider2D>();
  o->AddComponent<Tappable>(taps);
  return o;
}

class CameraTap : public testing::Test {
 protected:
  // The depth is dropped, so the z given here does not matter: a tap aimed at z = 0 also reaches
  // the box at z = 5.
  void Tap(Vec3 world) { pointer.TapAt(camera->WorldToScreenPoint(world).XY()); }
  Harness harness;
  PointerScript pointer{harness};
  Camera* camera = MakeMainCamera();
  std::vector<std::string> taps;
};

TEST_F(CameraTap, AWorldObjectWithAColliderTakesATapThroughTheCamera) {
  GameObject* coin = MakeTappable("Coin", {2, 1, 0}, taps);
  MakeTappable("Box", {-3, 1, 5}, taps, true);
  Tap({2.4f, 1.4f, 0});
  Tap({-3.4f, 0.6f, 0});
  Tap({0, 0, 0});  // empty world
  EXPECT_THAT(taps, ElementsAre("Coin", "Box"));

  // Switched-off colliders take nothing.
  taps.clear();
  coin->GetComponent<Engine::BoxCollider2D>()->SetEnabled(false);
  Tap({2, 1, 0});
  EXPECT_THAT(taps, IsEmpty());
}

TEST_F(CameraTap, TheNearestHitWinsUnlessAnotherIsSortedInFront) {
  MakeTappable("Far", {0, 0, 5}, taps);
  MakeTappable("Near", {0.2f, 0, 1}, taps);
  // It lies on the tapped line but at depth -10, so it must not count as the nearest.
  MakeTappable("BehindTheCamera", {0, 0, -20}, taps);
  Tap({0, 0, 0});
  EXPECT_THAT(taps, ElementsAre("Near"));

  // Sorting order outranks distance: Far, at depth 15, now beats Near at depth 11.
  GameObject::Find("Far")->AddComponent<Engine::SpriteRenderer>()->sortingOrder = 1;
  Tap({0, 0, 0});
  EXPECT_THAT(taps, ElementsAre("Near", "Far"));
}

TEST_F(CameraTap, TheUiIsInFrontAndTheRaycasterCanBeSwitchedOff) {
  MakeTappable("Coin", {0, 0, 0}, taps);
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  // Centred on the pixel where the world origin is drawn, so it covers the coin.
  GameObject* panel = TestSupport::MakeBox("Panel", canvas, {960, 540}, {100, 100});
  Tap({0, 0, 0});
  EXPECT_THAT(taps, IsEmpty());  // the panel swallowed it

  panel->SetActive(false);
  Tap({0, 0, 0});
  EXPECT_THAT(taps, ElementsAre("Coin"));

  camera->GetComponent<Engine::PhysicsRaycaster>()->SetEnabled(false);
  Tap({0, 0, 0});
  // Still the one earlier tap: without the raycaster the coin is not found, though its collider is
  // on.
  EXPECT_THAT(taps, ElementsAre("Coin"));
  camera->GetComponent<Engine::PhysicsRaycaster>()->SetEnabled(true);
  Tap({0, 0, 0});
  EXPECT_THAT(taps, ElementsAre("Coin", "Coin"));
}

}  // namespace
