/*
 * Checks where a scene object is said to be and where it ends up when placed, for sprites, empty
 * objects and UI boxes. A drawn world object is measured and moved by a chosen point of its world
 * bounds, an object without a renderer by its own position, and a UI object by its pivot in screen
 * pixels. Positions and rotations are world values that the calls convert to local ones under the
 * parent, while scale is written to the local field as given.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/Harness.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Vec3;
using SOE = SceneObjectExtensionMethods;
using Point = SOE::BoundsPoint;

// Compares within a tolerance, since values that pass through rotation and scale pick up rounding
// errors.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A 2 x 1 sprite, scaled twice and turned a quarter under a moved parent: its bounds are
// 2 wide and 4 high in the world.
GameObject* MakeTurnedSprite() {
  GameObject* parent = GameObject::Create("Parent");
  // The offset keeps local and world positions apart, so a placement that wrote the target
  // straight into the local position would miss it.
  parent->transform.localPosition = {100, 50, 3};
  GameObject* o = GameObject::Create("Sprite", parent);
  o->transform.localScale = {2, 2, 1};
  o->transform.localRotation = 90;
  o->AddComponent<Engine::SpriteRenderer>()->size = {2, 1};
  return o;
}

TEST(SceneObjectPlacement, ARendererIsPlacedByThePointOfItsBoundsThatWasAskedFor) {
  struct Case {
    Point point;
    Vec3 target;
    // The lower left corner after the move, from bounds of 2 by 4. With the centre at (1, 2) it is
    // (1 - 1, 2 - 2) = (0, 0), and with the upper right corner there it is (1 - 2, 2 - 4) = (-1,
    // -2).
    Vec3 expectedMin;
  };
  const Case cases[] = {
      {Point::LowerLeft, {1, 2, 0}, {1, 2, 0}},
      {Point::Center, {1, 2, 0}, {0, 0, 0}},
      {Point::UpperRight, {1, 2, 0}, {-1, -2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.point));
    Engine::Headless::Harness harness;
    GameObject* o = MakeTurnedSprite();
    ExpectNear(SOE::GetSize(*o), {2, 4, 0});

    SOE::SetPosition(*o, c.target, c.point);
    ExpectNear(SOE::GetPosition(*o, c.point), c.target);
    ExpectNear(SOE::GetPosition(*o, Point::LowerLeft), c.expectedMin);
    ExpectNear(SOE::GetPosition(*o, Point::UpperRight), c.expectedMin + Vec3{2, 4, 0});
    // Moving must leave the size alone.
    ExpectNear(SOE::GetSize(*o), {2, 4, 0});
  }
}

TEST(SceneObjectPlacement, WithoutARendererEveryPointIsTheObjectsOwnPosition) {
  Engine::Headless::Harness harness;
  GameObject* parent = GameObject::Create("Parent");
  parent->transform.localPosition = {10, 0, 0};
  parent->transform.localScale = {2, 2, 2};
  GameObject* o = GameObject::Create("Empty", parent);
  o->transform.localPosition = {1, 1, 0};

  // Parent position plus scaled local position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  for (Point p : {Point::LowerLeft, Point::Center, Point::UpperRight}) ExpectNear(SOE::GetPosition(*o, p), {12, 2, 0});
  SOE::SetPosition(*o, 4, 6, 8, Point::LowerLeft);
  ExpectNear(o->WorldPosition(), {4, 6, 8});
  // The way back through the parent: (4 - 10) / 2 = -3, 6 / 2 = 3 and 8 / 2 = 4.
  ExpectNear(o->transform.localPosition, {-3, 3, 4});
  // With nothing drawn there are no bounds to measure, and the parent's scale does not change
  // that.
  ExpectNear(SOE::GetSize(*o), {0, 0, 0});
}

TEST(SceneObjectPlacement, AUiObjectIsPlacedByItsPivotOnTheScreen) {
  Engine::Headless::Harness harness;
  Engine::Screen::SetSize(960, 540);  // half the reference size: one canvas unit is half a pixel
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  GameObject* box = TestSupport::MakeBox("Box", canvas, {400, 200}, {300, 100});

  // Pixels, not canvas units: 400 * 0.5 = 200 and 200 * 0.5 = 100.
  ExpectNear(SOE::GetPosition(*box), {200, 100, 0});
  ExpectNear(SOE::GetSize(*box), {300, 100, 0});  // in the rectangle's own units
  SOE::SetPosition(*box, {50, 60, 0});
  // The pixel target is turned back into canvas units: 50 / 0.5 = 100, and 60 / 0.5 = 120 for y.
  EXPECT_NEAR(box->GetComponent<Engine::RectTransform>()->anchoredPosition.x, 100, 1e-3f);
  EXPECT_NEAR(box->GetComponent<Engine::RectTransform>()->anchoredPosition.y, 120, 1e-3f);
}

TEST(SceneObjectPlacement, DistanceRotationAndScale) {
  Engine::Headless::Harness harness;
  GameObject* sprite = MakeTurnedSprite();
  // Brings the sprite from its parent's offset to the origin, so the distance to the marker is
  // that of a 3-4-5 triangle.
  SOE::SetPosition(*sprite, {0, 0, 0});
  GameObject* marker = GameObject::Create("Marker");
  marker->transform.localPosition = {3, 4, 0};
  EXPECT_NEAR(SOE::GetDistance(*sprite, *marker), 5, 1e-4f);

  SOE::SetRotation(*sprite, 0, 0, 45);  // x and y turns do not exist in this world
  EXPECT_NEAR(SOE::GetRotation(*sprite), 45, 1e-4f);
  // The parent is not turned, so local and world rotation agree here.
  EXPECT_NEAR(sprite->transform.localRotation, 45, 1e-4f);
  marker->transform.localRotation = 10;
  GameObject* child = GameObject::Create("Child", marker);
  SOE::SetRotation(*child, -20);
  // SetRotation takes a world angle: under a parent turned by 10, reaching -20 needs -20 - 10 =
  // -30 locally.
  EXPECT_NEAR(child->transform.localRotation, -30, 1e-4f);

  // One number fills all three axes, z included.
  SOE::SetScale(*child, 3);
  EXPECT_EQ(child->transform.localScale, (Vec3{3, 3, 3}));
  SOE::SetScale(*child, 1, 2, 3);
  EXPECT_EQ(child->transform.localScale, (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace Tarnvale
