// The generic screen-shape components over the screens the app meets, from 4:3 to
// beyond 20:9: each one, with its default thresholds, compares the shape on its first
// frame and never again. Every element starts at half scale, so an element left alone
// shows apart from one set to any of the scales.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "shell/AspectRatioAnchorScript.h"
#include "shell/AspectRatioMatcherScript.h"
#include "shell/RectMoverOverThreshold.h"
#include "shell/RectScalerBelowThresholdScript.h"
#include "shell/RectScalerOverDoubleThreshold.h"
#include "shell/RectScalerOverThresholdScript.h"
#include "shell/RectScalerWithThresholdScript.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;

constexpr float kStart = 0.5f;  // the scale every element starts with
constexpr Engine::Vec2 kPlace{100, 200};
constexpr Engine::Vec2 kShift{0, 13};

struct ScreenCase {
  int width, height;
  bool reparented;  // narrower than 16:9, no margin
  float match;
  bool over;  // wider than 16:9 + 0.01: mover and over-scaler
  float below, with, doubleScale, doubleScaleConsideringBelow;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

// One element per component, each under its own parent on one canvas.
struct ShapeScene {
  ShapeScene() {
    Engine::BuildScope scope;
    canvas = TestSupport::MakeCanvas("Canvas");
    matcher = canvas->GetComponent<Engine::CanvasScaler>();
    matcher->matchWidthOrHeight = 0.5f;
    canvas->AddComponent<AspectRatioMatcherScript>();
    home = TestSupport::MakeBox("Home", canvas, {960, 540}, {800, 600}, false);
    alternative = TestSupport::MakeBox("Alternative", canvas, {960, 100}, {800, 200}, false);
    anchored = Element("Anchored")->AddComponent<AspectRatioAnchorScript>();
    anchored->alternativeParent = alternative;
    mover = Element("Mover")->AddComponent<RectMoverOverThreshold>();
    mover->anchoredPositionOffset = kShift;
    over = Element("Over")->AddComponent<RectScalerOverThresholdScript>();
    below = Element("Below")->AddComponent<RectScalerBelowThresholdScript>();
    with = Element("With")->AddComponent<RectScalerWithThresholdScript>();
    twoSteps = Element("TwoSteps")->AddComponent<RectScalerOverDoubleThreshold>();
    twoStepsAndBelow = Element("TwoStepsAndBelow")->AddComponent<RectScalerOverDoubleThreshold>();
    twoStepsAndBelow->considerBlowThreshold = true;
  }
  GameObject* Element(const char* name) const {
    GameObject* o = TestSupport::MakeBox(name, home, kPlace, {100, 100}, false);
    o->transform.localScale = {kStart, kStart, kStart};
    return o;
  }
  static float Scale(const Engine::Component* c) { return c->transform().localScale.x; }
  static Engine::Vec2 At(const Engine::Component* c) {
    return c->GetComponent<Engine::RectTransform>()->anchoredPosition;
  }

  GameObject* canvas = nullptr;
  GameObject* home = nullptr;
  GameObject* alternative = nullptr;
  Engine::CanvasScaler* matcher = nullptr;
  AspectRatioAnchorScript* anchored = nullptr;
  RectMoverOverThreshold* mover = nullptr;
  RectScalerOverThresholdScript* over = nullptr;
  RectScalerBelowThresholdScript* below = nullptr;
  RectScalerWithThresholdScript* with = nullptr;
  RectScalerOverDoubleThreshold* twoSteps = nullptr;
  RectScalerOverDoubleThreshold* twoStepsAndBelow = nullptr;
};

class ScreenShapeTest : public testing::TestWithParam<ScreenCase> {
 protected:
  Engine::Headless::Harness harness;
};

TEST_P(ScreenShapeTest, EachComponentAppliesItsRuleOnceOnItsFirstFrame) {
  const ScreenCase& c = GetParam();
  Engine::Screen::SetSize(c.width, c.height);
  ShapeScene scene;
  harness.RunFrames(1);

  EXPECT_EQ(scene.anchored->gameObject().Parent(), c.reparented ? scene.alternative : scene.home);
  EXPECT_EQ(ShapeScene::At(scene.anchored), kPlace) << "the anchored position is kept";
  EXPECT_EQ(scene.matcher->matchWidthOrHeight, c.match);
  EXPECT_EQ(ShapeScene::At(scene.mover), c.over ? kPlace + kShift : kPlace);
  EXPECT_EQ(ShapeScene::Scale(scene.over), c.over ? 0.8f : kStart);
  EXPECT_EQ(ShapeScene::Scale(scene.below), c.below);
  EXPECT_EQ(ShapeScene::Scale(scene.with), c.with);
  EXPECT_EQ(ShapeScene::Scale(scene.twoSteps), c.doubleScale);
  EXPECT_EQ(ShapeScene::Scale(scene.twoStepsAndBelow), c.doubleScaleConsideringBelow);
  const Engine::Vec3 scaled = scene.twoStepsAndBelow->transform().localScale;
  EXPECT_TRUE(scaled.x == scaled.y && scaled.y == scaled.z) << "uniform";

  // A later change of shape is not followed.
  const bool wide = c.width * 9 >= c.height * 16;
  Engine::Screen::SetSize(wide ? 1024 : 2340, wide ? 768 : 1080);
  harness.RunFrames(2);
  EXPECT_EQ(scene.anchored->gameObject().Parent(), c.reparented ? scene.alternative : scene.home);
  EXPECT_EQ(scene.matcher->matchWidthOrHeight, c.match);
  EXPECT_EQ(ShapeScene::At(scene.mover), c.over ? kPlace + kShift : kPlace);
  EXPECT_EQ(ShapeScene::Scale(scene.below), c.below);
  EXPECT_EQ(ShapeScene::Scale(scene.twoStepsAndBelow), c.doubleScaleConsideringBelow);
  EXPECT_TRUE(Engine::Log::Lines().empty()) << testing::PrintToString(Engine::Log::Lines());
}

// width, height, reparented, match, over, below, with, two steps, two steps and below
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         testing::Values(
                             // 16:9 itself: only the matcher acts, and it matches the height.
                             ScreenCase{1920, 1080, false, 1, false, kStart, kStart, kStart, kStart},
                             // Just wider than 16:9: the width limits, but within the margin nothing scales.
                             ScreenCase{1366, 768, false, 0, false, kStart, kStart, kStart, kStart},
                             // 18:9 exactly is not over 18:9 with the margin: the first step only.
                             ScreenCase{2160, 1080, false, 0, true, kStart, 0.667f, 0.95f, 0.95f},
                             // 19.5:9.
                             ScreenCase{2340, 1080, false, 0, true, kStart, 0.667f, 0.9f, 0.9f},
                             // 16:10 is not below 16:10 with the margin, but below 16:9.
                             ScreenCase{1280, 800, true, 1, false, 0.8f, 1, kStart, kStart},
                             // Just narrower than 16:10.
                             ScreenCase{1200, 760, true, 1, false, 0.8f, 1, kStart, 1.15f},
                             // 4:3.
                             ScreenCase{1024, 768, true, 1, false, 0.8f, 1, kStart, 1.15f}),
                         [](const testing::TestParamInfo<ScreenCase>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

// Thresholds and values set in the scene take the place of the defaults.
TEST(ScreenShapeFieldsTest, ThresholdsAndValuesOfTheSceneAreUsed) {
  const struct {
    int width, height;
    bool moved;
    float scaled;
  } screens[] = {{2160, 1080, false, 1}, {2340, 1080, true, 0.7f}, {1600, 1000, false, 1}};
  for (const auto& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Engine::Headless::Harness harness;
    Engine::Screen::SetSize(s.width, s.height);
    GameObject* canvas = TestSupport::MakeCanvas("Canvas");
    auto* mover =
        TestSupport::MakeBox("Mover", canvas, kPlace, {100, 100}, false)->AddComponent<RectMoverOverThreshold>();
    mover->xThreshold = 19;
    mover->yThreshold = 9;
    mover->anchoredPositionOffset = {-40, 0};
    auto* scaler = TestSupport::MakeBox("Scaler", canvas, kPlace, {100, 100}, false)
                       ->AddComponent<RectScalerOverDoubleThreshold>();
    scaler->firstThreshold = {19, 9};
    scaler->secondThreshold = {21, 9};
    scaler->firstScale = 0.7f;
    harness.RunFrames(1);
    EXPECT_EQ(ShapeScene::At(mover), (s.moved ? kPlace + Engine::Vec2{-40, 0} : kPlace));
    EXPECT_EQ(ShapeScene::Scale(scaler), s.scaled);
  }
}

TEST(ScreenShapeFieldsTest, AMatcherWithoutACanvasScalerNamesItself) {
  Engine::Headless::Harness harness;
  GameObject::Create("Stray")->AddComponent<AspectRatioMatcherScript>();
  harness.RunFrames(1);
  EXPECT_TRUE(Engine::Log::Contains("Aspect ratio matcher <Stray> has no canvas scaler."));
}

}  // namespace
}  // namespace Tarnvale
