// Anchored placement: each anchor preset, a span, insets, a pivot and a scale put the
// rectangle where a scene editor would, on the reference shape and on a wider phone.
// The canvas keeps the reference height, so the wide screen is 2340 units across and
// every expected rectangle is plain arithmetic on the screen's width.
#include "scenes/kit/Placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/SceneKit.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::Rect;

// One placement and the rectangle it must give on each screen shape. Rectangles are x, y, width
// and height in canvas units, with the origin at the canvas's lower left and y growing upwards, so
// an offset down from a top anchor is negative.
struct Case {
  std::string name;
  Placement at;
  Rect reference;  // on 1920 x 1080
  Rect wide;       // on 2340 x 1080
};

// The tolerance absorbs float rounding, as in 0.3f of 1080 for the 324 of the lower span, while a
// slip of a whole unit still fails.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class PlacementTest : public testing::Test {
 protected:
  // Sets the screen before building the canvas for it. With the height matched and held at 1080,
  // one canvas unit is one pixel, so the width passed in is also the canvas's width.
  static Engine::GameObject* Canvas(int width) {
    Engine::Headless::Device::SetScreenSize(width, 1080);
    return MakeCanvas("Canvas", {.matchWidthOrHeight = MATCH_HEIGHT});
  }

  Engine::Headless::Harness harness;
};

TEST_F(PlacementTest, EachAnchorPutsTheRectangleWhereExpectedOnBothScreenShapes) {
  // A placement that names no pivot turns about the point its anchor suggests: at the top right of
  // the wide screen the right edge lies at 2340 - 40 = 2300 and the left at 2300 - 160 = 2140.
  // Along a stretched axis the size is added to the span instead: -80 on 1920 leaves 1840, 40
  // short at each end. Margins are taken off each side: 1920 - 40 - 60 = 1820 wide and 1080 - 110
  // - 20 = 950 high.
  const std::vector<Case> cases = {
      {"centre", {.position = {0, 330}, .size = {1400, 140}}, {260, 800, 1400, 140}, {470, 800, 1400, 140}},
      {"top left",
       {.anchor = Anchor::TOP_LEFT, .position = {40, -40}, .size = {160, 160}},
       {40, 880, 160, 160},
       {40, 880, 160, 160}},
      {"top right",
       {.anchor = Anchor::TOP_RIGHT, .position = {-40, -40}, .size = {160, 160}},
       {1720, 880, 160, 160},
       {2140, 880, 160, 160}},
      {"bottom left",
       {.anchor = Anchor::BOTTOM_LEFT, .position = {40, 40}, .size = {200, 100}},
       {40, 40, 200, 100},
       {40, 40, 200, 100}},
      {"bottom right",
       {.anchor = Anchor::BOTTOM_RIGHT, .position = {-40, 40}, .size = {200, 100}},
       {1680, 40, 200, 100},
       {2100, 40, 200, 100}},
      {"top",
       {.anchor = Anchor::TOP, .position = {0, -20}, .size = {300, 100}},
       {810, 960, 300, 100},
       {1020, 960, 300, 100}},
      {"bottom",
       {.anchor = Anchor::BOTTOM, .position = {0, 20}, .size = {300, 100}},
       {810, 20, 300, 100},
       {1020, 20, 300, 100}},
      {"left",
       {.anchor = Anchor::LEFT, .position = {20, 0}, .size = {100, 300}},
       {20, 390, 100, 300},
       {20, 390, 100, 300}},
      {"right",
       {.anchor = Anchor::RIGHT, .position = {-20, 0}, .size = {100, 300}},
       {1800, 390, 100, 300},
       {2220, 390, 100, 300}},
      {"bar along the top",
       {.anchor = Anchor::STRETCH_TOP, .size = {0, 110}},
       {0, 970, 1920, 110},
       {0, 970, 2340, 110}},
      {"bar along the bottom, shorter than the edge",
       {.anchor = Anchor::STRETCH_BOTTOM, .size = {-80, 200}},
       {40, 0, 1840, 200},
       {40, 0, 2260, 200}},
      {"strip down the left",
       {.anchor = Anchor::STRETCH_LEFT, .size = {150, -100}},
       {0, 50, 150, 980},
       {0, 50, 150, 980}},
      {"strip down the right",
       {.anchor = Anchor::STRETCH_RIGHT, .size = {150, 0}},
       {1770, 0, 150, 1080},
       {2190, 0, 150, 1080}},
      {"over the whole parent", Placement::Stretched(), {0, 0, 1920, 1080}, {0, 0, 2340, 1080}},
      {"inside margins",
       Placement::Stretched({.left = 40, .right = 60, .top = 110, .bottom = 20}),
       {40, 20, 1820, 950},
       {40, 20, 2240, 950}},
      {"span of the lower 30 %", {.anchor = {{0, 0}, {1, 0.3f}}}, {0, 0, 1920, 324}, {0, 0, 2340, 324}},
      {"pivot at its lower-left corner",
       {.size = {100, 100}, .pivot = Engine::Vec2{0, 0}},
       {960, 540, 100, 100},
       {1170, 540, 100, 100}},
      {"scaled about its middle", {.size = {100, 100}, .scale = 2}, {860, 440, 200, 200}, {1070, 440, 200, 200}},
  };
  for (const int width : {1920, 2340}) {
    Engine::GameObject* canvas = Canvas(width);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " at " + std::to_string(width) + "x1080");
      // The cases share one canvas as siblings, since each rectangle depends on its parent and not
      // on its neighbours. It is read straight after placing, with no frame run in between.
      Engine::RectTransform* rect = Place(Engine::GameObject::Create(c.name, canvas), c.at);
      ExpectRect(rect->CanvasRect(), width == 1920 ? c.reference : c.wide);
    }
  }
}

TEST_F(PlacementTest, AChildIsPlacedInItsParentsRectangleNotOnTheCanvas) {
  for (const int width : {1920, 2340}) {
    SCOPED_TRACE(width);
    Engine::GameObject* button =
        AddRect(Canvas(width), "Button", {.anchor = Anchor::TOP_RIGHT, .position = {-40, -40}, .size = {160, 160}});
    Engine::GameObject* badge =
        AddRect(button, "Badge", {.anchor = Anchor::TOP_RIGHT, .position = {-10, -10}, .size = {20, 20}});
    Engine::GameObject* label = AddRect(button, "Label", Placement::Stretched());
    // The button's right edge, from which both expected rectangles are counted.
    const float right = static_cast<float>(width) - 40;
    // At 1920 the button spans 1720 to 1880 across and 880 to 1040 up, so the badge starts at 1880
    // - 10 - 20 = 1850 and 1040 - 10 - 20 = 1010. Measured from the canvas's corner it would start
    // at 1890 and 1050.
    ExpectRect(badge->GetComponent<Engine::RectTransform>()->CanvasRect(), {right - 30, 1010, 20, 20});
    ExpectRect(label->GetComponent<Engine::RectTransform>()->CanvasRect(), {right - 160, 880, 160, 160});
  }
}

TEST_F(PlacementTest, PlacingAgainMovesTheObjectItHasAlready) {
  Engine::GameObject* canvas = Canvas(1920);
  Engine::GameObject* panel = AddRect(canvas, "Panel", {.anchor = Anchor::TOP_LEFT, .size = {100, 100}, .scale = 2});
  // The second placement names no scale, so the earlier 2 must go back to 1: kept, it would give
  // 600 x 100 instead of 300 x 50.
  Place(panel, {.anchor = Anchor::BOTTOM_RIGHT, .size = {300, 50}});
  // A second transform on the object would leave two rectangles competing, so placing must reuse
  // the first.
  EXPECT_EQ(panel->GetComponents<Engine::RectTransform>().size(), 1u);
  ExpectRect(panel->GetComponent<Engine::RectTransform>()->CanvasRect(), {1620, 0, 300, 50});
}

}  // namespace
}  // namespace Tarnvale::Scenes
