/*
 * Checks how a canvas derives its scale from the screen size, and its own size from that scale.
 * The parameterised test blends the width and height ratios to a 1920x1080 reference; the others
 * cover the expand mode, out-of-range input, a canvas without a scaler and a nested canvas. The
 * screen size is set before a canvas is measured, and the canvas size is the screen size divided
 * by the scale.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/backend/headless/Harness.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/UiTree.h"

namespace {

using Engine::Canvas;
using Engine::Screen;
using Engine::Vec2;

struct ScalerCase {
  int width, height;
  float match;
  float scale;
  Vec2 canvasSize;
  // GoogleTest finds this by argument-dependent lookup and prints it in place of the raw bytes of
  // the parameter.
  friend void PrintTo(const ScalerCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " match " << c.match;
  }
};

class CanvasScalerTest : public testing::TestWithParam<ScalerCase> {
 protected:
  Engine::Headless::Harness harness;
};

TEST_P(CanvasScalerTest, ScaleAndCanvasSizeFollowTheScreen) {
  const ScalerCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  auto* canvas = TestSupport::MakeCanvas("Canvas", 0, c.match)->GetComponent<Canvas>();

  EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5);
  EXPECT_NEAR(canvas->Size().x, c.canvasSize.x, 1e-2);
  EXPECT_NEAR(canvas->Size().y, c.canvasSize.y, 1e-2);
  // The canvas covers the screen: its upper-right corner lands on the screen's.
  const Vec2 corner = canvas->CanvasToScreen(canvas->Size());
  EXPECT_NEAR(corner.x, c.width, 1e-2);
  EXPECT_NEAR(corner.y, c.height, 1e-2);
  // Dividing by the scale is enough because both spaces share their origin: at scale 0.533333 the
  // pixel (100, 50) is the canvas point (187.5, 93.75).
  const Vec2 back = canvas->ScreenToCanvas({100, 50});
  EXPECT_NEAR(back.x, 100 / c.scale, 1e-3);
  EXPECT_NEAR(back.y, 50 / c.scale, 1e-3);
}

// Match 0 takes the width ratio and match 1 the height ratio; 0.5 gives their geometric mean. For
// 2340x1080 the ratios are 1.21875 and 1, the mean is sqrt(1.21875) = 1.10397, and the canvas is
// 2340 / 1.10397 = 2119.6 wide.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    testing::Values(ScalerCase{1920, 1080, 0, 1, {1920, 1080}}, ScalerCase{1920, 1080, 0.5f, 1, {1920, 1080}},
                    ScalerCase{1920, 1080, 1, 1, {1920, 1080}}, ScalerCase{2340, 1080, 0, 1.21875f, {1920, 886.154f}},
                    ScalerCase{2340, 1080, 0.5f, 1.103970f, {2119.623f, 978.287f}},
                    ScalerCase{2340, 1080, 1, 1, {2340, 1080}}, ScalerCase{1024, 768, 0, 0.533333f, {1920, 1440}},
                    ScalerCase{1024, 768, 0.5f, 0.615840f, {1662.769f, 1247.077f}},
                    ScalerCase{1024, 768, 1, 0.711111f, {1440, 1080}}));

// Expanded, the canvas holds the whole reference rectangle on every screen and grows
// along the side that the screen has to spare.
TEST(CanvasScalerRules, AnExpandedCanvasHoldsTheReferenceAndGrowsAlongTheSpareSide) {
  Engine::Headless::Harness harness;
  struct Case {
    int width, height;
    float scale;
    Vec2 canvasSize;
  };
  // The scale is the smaller of the two ratios. 1024x768 has 0.5333 and 0.7111; the smaller keeps
  // the width at 1920 and lets the height grow to 768 / 0.5333 = 1440.
  const Case cases[] = {
      {1920, 1080, 1, {1920, 1080}},        {3840, 2160, 2, {1920, 1080}},
      {2400, 1080, 1, {2400, 1080}},         // 20:9: wider
      {1024, 768, 0.533333f, {1920, 1440}},  // 4:3: taller
      {1280, 800, 0.666667f, {1920, 1200}},  // 16:10
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    auto* object = TestSupport::MakeCanvas("Expanded");
    object->GetComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
    const auto* canvas = object->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas->Size().x, c.canvasSize.x, 1e-2) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas->Size().y, c.canvasSize.y, 1e-2) << c.width << "x" << c.height;
  }
  // A zero width would give a ratio of 0, and a size divided by it would be meaningless, so the
  // scale falls back to 1.
  EXPECT_FLOAT_EQ(Engine::CanvasScaler::ExpandedScaleFactorFor({0, 768}, {1920, 1080}), 1);
}

TEST(CanvasScalerRules, MatchIsClampedAndACanvasWithoutScalerKeepsPixels) {
  Engine::Headless::Harness harness;
  // A match of 3 counts as 1 and gives the height ratio; -1 counts as 0 and gives the width ratio,
  // 2340 / 1920.
  EXPECT_FLOAT_EQ(Engine::CanvasScaler::ScaleFactorFor({2340, 1080}, {1920, 1080}, 3), 1);
  EXPECT_FLOAT_EQ(Engine::CanvasScaler::ScaleFactorFor({2340, 1080}, {1920, 1080}, -1), 1.21875f);
  EXPECT_FLOAT_EQ(Engine::CanvasScaler::ScaleFactorFor({0, 0}, {1920, 1080}, 0.5f), 1);

  Screen::SetSize(1024, 768);
  auto* plain = Engine::GameObject::Create("Plain");
  auto* canvas = plain->AddComponent<Canvas>();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
  EXPECT_EQ(canvas->Size(), Vec2(1024, 768));

  // A canvas inside another is part of its tree and shares its scale.
  auto* outer = TestSupport::MakeCanvas("Outer", 0, 1);
  auto* inner = Engine::GameObject::Create("Inner", outer)->AddComponent<Canvas>();
  EXPECT_FALSE(inner->IsRootCanvas());
  // The inner canvas has no scaler, yet it reports the outer one's height ratio and not the 1 that
  // a root canvas without a scaler has.
  EXPECT_NEAR(inner->ScaleFactor(), 768.0f / 1080.0f, 1e-6);
  EXPECT_EQ(Canvas::RootOf(inner->gameObject()), outer->GetComponent<Canvas>());
}

}  // namespace
