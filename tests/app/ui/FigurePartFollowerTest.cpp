// A UI element kept on a part of a figure: where the part carries the element's resting
// place, at the part's scale, frame after frame; and the mistakes of a scene that wires
// one wrongly, named in the log.
#include "ui/FigurePartFollowerScript.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTree.h"

namespace {

using Engine::GameObject;

// A button part standing at (100, 20) that a press shrinks to half its size over 0.5 s,
// moving it down to (100, -20) on the way.
constexpr const char* kFigure = R"({
  "parts": [{"name": "root"}, {"name": "button", "parent": "root", "x": 100, "y": 20}],
  "animations": {"press": {"duration": 0.5, "parts": {"button": {
      "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0.5, "y": 0.5}],
      "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": -40}]}}}}
})";

class FigurePartFollowerTest : public testing::Test {
 protected:
  // The figure's origin is the centre of its 400 x 400 object, where the label hangs.
  Tarnvale::FigurePartFollowerScript* Build(const std::string& part) {
    GameObject* canvas = TestSupport::MakeCanvas("Canvas");
    GameObject* object = TestSupport::MakeBox("Figure", canvas, {960, 540}, {400, 400}, false);
    figure = object->AddComponent<Engine::Figure>(Engine::FigureData::Parse(kFigure, "button.json"));
    label = TestSupport::MakeBox("Label", object, {200, 200}, {100, 40}, false)->GetComponent<Engine::RectTransform>();
    label->anchorMin = label->anchorMax = {0.5f, 0.5f};
    label->anchoredPosition = {100, -20};  // 40 under the button's centre
    auto* follower = label->gameObject().AddComponent<Tarnvale::FigurePartFollowerScript>();
    follower->figure = figure;
    follower->part = part;
    return follower;
  }

  Engine::Headless::Harness harness;
  Engine::Figure* figure = nullptr;
  Engine::RectTransform* label = nullptr;
};

TEST_F(FigurePartFollowerTest, TheElementKeepsItsPlaceOnThePartAsThePartMovesAndShrinks) {
  Build("button");
  harness.RunFrames(1);
  EXPECT_EQ(label->anchoredPosition, (Engine::Vec2{100, -20}));
  EXPECT_EQ(label->gameObject().transform.localScale.x, 1.0f);

  figure->GetState().SetAnimation(0, "press", false);
  harness.RunSeconds(1);
  // The part stands at (100, -20) at half its size: the place 40 under its centre is 20
  // under it now.
  EXPECT_NEAR(label->anchoredPosition.x, 100, 1e-3f);
  EXPECT_NEAR(label->anchoredPosition.y, -40, 1e-3f);
  EXPECT_FLOAT_EQ(label->gameObject().transform.localScale.x, 0.5f);
  EXPECT_FLOAT_EQ(label->gameObject().transform.localScale.y, 0.5f);

  figure->GetState().SetEmptyAnimation(0, 0);
  harness.RunFrames(2);
  EXPECT_NEAR(label->anchoredPosition.y, -20, 1e-3f);
  EXPECT_FLOAT_EQ(label->gameObject().transform.localScale.x, 1.0f);
}

// The figure may already be posed by the animation it opens with: the resting place is
// read from the setup pose all the same.
TEST_F(FigurePartFollowerTest, AnOpeningAnimationDoesNotShiftTheRestingPlace) {
  Build("button");
  figure->GetState().SetAnimation(0, "press", false);
  figure->Advance(1.0);  // pressed before the label's first frame
  harness.RunFrames(1);
  EXPECT_NEAR(label->anchoredPosition.y, -40, 1e-3f);
  EXPECT_FLOAT_EQ(label->gameObject().transform.localScale.x, 0.5f);
}

TEST_F(FigurePartFollowerTest, AMissingPartOrFigureIsNamedInTheLog) {
  Build("lid");
  harness.RunFrames(1);
  EXPECT_TRUE(Engine::Log::Contains("Part follower <Label>: no part lid."));
  EXPECT_EQ(label->anchoredPosition, (Engine::Vec2{100, -20})) << "left where the scene put it";

  auto* orphan = TestSupport::MakeBox("Orphan", &label->gameObject(), {0, 0}, {10, 10}, false)
                     ->AddComponent<Tarnvale::FigurePartFollowerScript>();
  orphan->part = "button";
  harness.RunFrames(1);
  EXPECT_TRUE(Engine::Log::Contains("Part follower <Orphan> must be on a UI object with a figure."));
}

}  // namespace
