/*
 * Checks how anchors, pivot, size, scale and rotation become rectangles in the parent, on the
 * canvas and on the screen, and how the setters work back from a wanted place to stored values.
 * The fixture builds a harness, a canvas and a 400 x 200 panel, and the tests hang a bare child
 * under one of these or move the panel itself. Expected numbers are worked out by hand from the
 * panel's lower-left corner (100, 50) and its centre (300, 150), so changing the panel means
 * reworking them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/backend/headless/Harness.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTree.h"

namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vec2;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

void ExpectPoint(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class RectTransformTest : public testing::Test {
 protected:
  RectTransform* Child(GameObject* parent) {
    return GameObject::Create("Child", parent)->AddComponent<RectTransform>();
  }

  // Members are initialised in declaration order: the harness has to exist before objects are
  // made, and the canvas before the panel that is placed under it.
  Engine::Headless::Harness harness;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  // A 400 x 200 panel whose lower-left corner is at (100, 50) on the canvas.
  GameObject* panel = TestSupport::MakeBox("Panel", canvas, {300, 150}, {400, 200});
};

// The size is the anchor span plus sizeDelta. The pivot sits at its own fraction of the anchor
// span, moved by anchoredPosition, and the lower-left corner lies pivot times size before it. For
// "right half, shifted" the span is 200 to 400, so the width is 200 - 10 = 190 and x is 200 + 10 =
// 210.
struct AnchorCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect inParent;  // origin at the panel's lower-left corner
  // GoogleTest finds this by argument-dependent lookup and prints the case's description instead
  // of its raw bytes.
  friend void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.what; }
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class AnchorTest : public RectTransformTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, RectInParentAndOnCanvas) {
  const AnchorCase& c = GetParam();
  RectTransform* rt = Child(panel);
  rt->anchorMin = c.anchorMin;
  rt->anchorMax = c.anchorMax;
  rt->pivot = c.pivot;
  rt->anchoredPosition = c.anchoredPosition;
  rt->sizeDelta = c.sizeDelta;

  ExpectRect(rt->RectInParent(), c.inParent);
  // The panel is neither scaled nor turned, so going from parent to canvas only adds its
  // lower-left corner.
  ExpectRect(rt->CanvasRect(), {c.inParent.x + 100, c.inParent.y + 50, c.inParent.width, c.inParent.height});
  ExpectPoint(rt->Size(), {c.inParent.width, c.inParent.height});
}

// Test names may not hold spaces or commas, so the cases are named by index and the description is
// left to PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AnchorTest,
    testing::Values(
        AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}, {150, 70, 100, 60}},
        AnchorCase{
            "upper-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 60}, {290, 120, 100, 60}},
        AnchorCase{"lower-left, pivot at centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 30}, {100, 60}, {0, 0, 100, 60}},
        AnchorCase{"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
        AnchorCase{
            "stretched with a margin of 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 380, 180}},
        AnchorCase{"stretched across the bottom, 40 tall", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {0, 5, 400, 40}},
        AnchorCase{"right half, shifted", {0.5f, 0}, {1, 1}, {0, 0}, {10, 0}, {-10, 0}, {210, 0, 190, 200}}),
    [](const testing::TestParamInfo<AnchorCase>& p) { return "Case" + std::to_string(p.index); });

TEST_F(RectTransformTest, ScaleAndRotationTurnTheRectangleAboutItsPivot) {
  RectTransform* rt = Child(panel);
  rt->sizeDelta = {100, 20};
  rt->pivot = {0, 0.5f};  // left end, middle
  GameObject& child = rt->gameObject();

  child.transform.localScale = {2, 3, 1};
  // The pivot stays at the panel's centre, (200, 100) from its corner. The width doubles to the
  // right of it, and the tripled height of 60 spreads evenly from 70 to 130.
  ExpectRect(rt->RectInParent(), {200, 70, 200, 60});

  child.transform.localScale = {1, 1, 1};
  child.transform.localRotation = 90;  // now points up from the panel's centre
  ExpectRect(rt->RectInParent(), {190, 100, 20, 100});
  const auto corners = rt->CanvasCorners();
  // This corner is 10 below the pivot before the turn; a quarter turn anticlockwise puts it 10 to
  // the right, at 300 + 10.
  ExpectPoint(corners[0], {310, 150});  // lower-left of the unturned rectangle

  // Turned by 45 degrees the bar points up and right; a point within its bounds but off
  // the bar itself is not inside it.
  child.transform.localRotation = 45;
  // From the pivot at (300, 150), the first point lies about 71 along the 100 long bar. The second
  // is about 49 along but also 49 to the side, where the bar reaches only 10.
  const Vec2 onBar{350, 200}, besideBar{370, 150};
  EXPECT_TRUE(rt->CanvasRect().Contains(besideBar));
  EXPECT_TRUE(rt->ContainsScreenPoint(onBar));
  EXPECT_FALSE(rt->ContainsScreenPoint(besideBar));

  // The parent's scale reaches the child's place and size on the canvas.
  panel->transform.localScale = {0.5f, 0.5f, 1};
  child.transform.localRotation = 0;
  // The panel shrinks about its centre, where the child's pivot also lies, so the pivot stays at
  // (300, 150) and only the size halves to 50 x 10.
  ExpectRect(rt->CanvasRect(), {300, 145, 50, 10});

  // A zero scale leaves no area to hit, so even the point at the pivot is outside.
  child.transform.localScale = {0, 0, 1};
  EXPECT_FALSE(rt->ContainsScreenPoint({300, 150}));
}

TEST_F(RectTransformTest, ScreenSpaceFollowsTheCanvasScale) {
  Engine::Screen::SetSize(3840, 2160);  // scale 2
  RectTransform* rt = panel->GetComponent<RectTransform>();
  // Canvas units do not change with the screen; only the screen values double.
  ExpectRect(rt->CanvasRect(), {100, 50, 400, 200});
  ExpectRect(rt->ScreenRect(), {200, 100, 800, 400});
  ExpectPoint(rt->ScreenPosition(), {600, 300});

  rt->SetScreenPosition({1000, 1000});
  ExpectPoint(rt->CanvasPosition(), {500, 500});
  ExpectPoint(rt->anchoredPosition, {500, 500});

  // A child of a scaled, moved parent lands where asked too.
  RectTransform* child = Child(panel);
  panel->transform.localScale = {2, 2, 1};
  child->SetScreenPosition({1200, 1100});
  ExpectPoint(child->ScreenPosition(), {1200, 1100});
  // Screen (1200, 1100) is canvas (600, 550), which is (100, 50) from the panel's centre at (500,
  // 500). The panel's scale of 2 halves that to (50, 25).
  ExpectPoint(child->anchoredPosition, {50, 25});
}

TEST_F(RectTransformTest, HelpersStretchSizeAndOffsets) {
  RectTransform* rt = Child(panel);
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0.5f};
  rt->anchoredPosition = {7, 9};
  rt->SetSize({300, 150});
  ExpectPoint(rt->Size(), {300, 150});
  // The anchors span 400 x 100, and sizeDelta holds just the difference: 300 - 400 and 150 - 100.
  ExpectPoint(rt->sizeDelta, {-100, 50});

  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // Offsets run from the anchor corners (0, 0) and (400, 100) to the rectangle's corners, giving
  // (10, 20) and (370, 60).
  ExpectRect(rt->RectInParent(), {10, 20, 360, 40});
  ExpectPoint(rt->OffsetMin(), {10, 20});
  ExpectPoint(rt->OffsetMax(), {-30, -40});

  rt->StretchOverParent();
  ExpectRect(rt->RectInParent(), {0, 0, 400, 200});

  // Under the canvas itself a stretched rectangle is the canvas, whatever the screen.
  Engine::Screen::SetSize(2340, 1080);
  RectTransform* full = Child(canvas);
  full->StretchOverParent();
  // The width stays at 1920, so the scale is 2340 / 1920 = 1.21875 and the height is 1080 /
  // 1.21875.
  ExpectPoint(full->Size(), {1920, 886.154f});
  ExpectRect(canvas->GetComponent<RectTransform>()->RectInParent(), {0, 0, 1920, 886.154f});
}

TEST_F(RectTransformTest, ReparentingKeepsThePlaceOnTheCanvas) {
  GameObject* other = TestSupport::MakeBox("Other", canvas, {1500, 800}, {200, 200});
  // The scale is the same on both axes on purpose: an uneven one combined with the turn would skew
  // the child, which no local position, rotation and scale could undo.
  other->transform.localScale = {2, 2, 1};
  other->transform.localRotation = 30;
  RectTransform* rt = Child(panel);
  rt->anchoredPosition = {25, -15};
  rt->gameObject().transform.localRotation = 10;
  const Vec2 before = rt->CanvasPosition();
  const Rect boundsBefore = rt->CanvasRect();

  rt->SetParentKeepingPlacement(other);

  EXPECT_EQ(rt->gameObject().Parent(), other);
  ExpectPoint(rt->CanvasPosition(), before);
  ExpectRect(rt->CanvasRect(), boundsBefore);
  // The new parent's turn and scale are taken out of the local values: 10 - 30 = -20 degrees, and
  // 1 / 2.
  EXPECT_NEAR(rt->gameObject().transform.localRotation, -20, 1e-4);
  EXPECT_NEAR(rt->gameObject().transform.localScale.x, 0.5f, 1e-6);
}

}  // namespace
