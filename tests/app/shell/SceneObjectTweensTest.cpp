#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/FigureRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "shell/Utils.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec3;
using Engine::Headless::Harness;
using SOE = SceneObjectExtensionMethods;

// Share of the way an ease-out cubic tween has gone after `frame` of `frames`.
float OutCubic(int frame, int frames) { return 1 - std::pow(1 - static_cast<float>(frame) / frames, 3.0f); }

// A 200 x 100 box whose centre lies 100 figure units right of the figure's origin.
std::shared_ptr<const Engine::FigureData> BoxFigure() {
  return Engine::FigureData::Parse(R"({
    "parts": [{"name": "root"}],
    "slots": [{"name": "body", "part": "root", "attachment": "box"}],
    "attachments": {"body": {"box": {"type": "rectangle", "width": 200, "height": 100, "x": 100}}},
    "animations": {}
  })",
                                   "box.json");
}

TEST(SceneObjectTweens, AFadeReachesEveryGraphicBelowAUiObjectFrameByFrame) {
  Harness harness;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  GameObject* panel = TestSupport::MakeBox("Panel", canvas, {500, 500}, {300, 300});
  auto* image = panel->GetComponent<Engine::Image>();
  image->color = {0.2f, 0.4f, 0.6f, 1};
  GameObject* label = TestSupport::MakeBox("Label", panel, {150, 150}, {100, 40}, false);
  auto* text = label->AddComponent<Engine::Text>();
  text->color = {1, 1, 1, 0.5f};
  GameObject* hidden = TestSupport::MakeBox("Hidden", panel, {20, 20}, {10, 10});
  hidden->SetActive(false);  // inactive parts fade too, so they match when shown again
  auto* uiFigure =
      TestSupport::MakeBox("Dragon", panel, {50, 50}, {10, 10}, false)->AddComponent<Engine::Figure>(BoxFigure());
  auto* outside = TestSupport::MakeBox("Outside", canvas, {900, 500}, {10, 10})->GetComponent<Engine::Image>();

  Engine::Tween fade = SOE::FadeOut(*panel, 0.5);
  EXPECT_TRUE(Utils::isTweening(fade.Id()));
  harness.RunFrames(10);
  const float left = 1 - OutCubic(10, 30);  // (2/3)^3
  EXPECT_NEAR(image->color.a, left, 1e-6f);
  EXPECT_NEAR(text->color.a, 0.5f * left, 1e-6f);
  EXPECT_NEAR(hidden->GetComponent<Engine::Image>()->color.a, left, 1e-6f);
  EXPECT_NEAR(uiFigure->color.a, left, 1e-6f);
  EXPECT_EQ(image->color.WithAlpha(1), (Color{0.2f, 0.4f, 0.6f, 1}));  // only the alpha moves
  harness.RunFrames(19);
  EXPECT_GT(image->color.a, 0);
  EXPECT_TRUE(fade.IsRunning());
  harness.RunFrames(1);
  EXPECT_EQ(image->color.a, 0);
  EXPECT_EQ(text->color.a, 0);
  EXPECT_FALSE(Utils::isTweening(fade.Id()));
  EXPECT_EQ(outside->color.a, 1);

  // Fading in starts from where each part is and ends fully opaque.
  text->color.a = 0.25f;
  SOE::FadeIn(*panel, 0.2);
  harness.RunFrames(6);
  EXPECT_NEAR(image->color.a, OutCubic(6, 12), 1e-6f);
  EXPECT_NEAR(text->color.a, 0.25f + 0.75f * OutCubic(6, 12), 1e-6f);
  harness.RunFrames(6);
  EXPECT_EQ(image->color.a, 1);
  EXPECT_EQ(text->color.a, 1);
}

TEST(SceneObjectTweens, WorldObjectsFadeAndTintThroughTheirRenderers) {
  Harness harness;
  GameObject* root = GameObject::Create("Dragon");
  auto* sprite = root->AddComponent<Engine::SpriteRenderer>();
  GameObject* figureObject = GameObject::Create("Figure", root);
  auto* figure = figureObject->AddComponent<Engine::Figure>(BoxFigure());
  figureObject->AddComponent<Engine::FigureRenderer>();
  GameObject::Create("Empty", root);  // nothing to paint there

  SOE::TintColor(*root, {1, 0, 0, 1}, 0.2);
  harness.RunFrames(6);
  const float k = OutCubic(6, 12);
  EXPECT_NEAR(sprite->color.g, 1 - k, 1e-6f);
  EXPECT_NEAR(figure->color.b, 1 - k, 1e-6f);
  EXPECT_EQ(sprite->color.r, 1);
  harness.RunFrames(6);
  EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(figure->color, (Color{1, 0, 0, 1}));

  // A tint of no time lands in the next frame; a fade then takes it from there.
  SOE::TintColor(*root, Color::Black(), 0);
  harness.RunFrames(1);
  EXPECT_EQ(figure->color, Color::Black());
  SOE::FadeOut(*root, 0.1);
  harness.RunFrames(6);
  EXPECT_EQ(sprite->color, Color::Clear());
  EXPECT_EQ(figure->color, Color::Clear());
}

TEST(SceneObjectTweens, MovesTakeTheCentreOfTheDrawnBoundsToTheTarget) {
  Harness harness;
  // A world figure 2 x 1 units in size, its centre 1 unit right of the object.
  GameObject* o = GameObject::Create("Block");
  o->AddComponent<Engine::Figure>(BoxFigure());
  o->AddComponent<Engine::FigureRenderer>();
  ASSERT_EQ(SOE::GetPosition(*o), (Vec3{1, 0, 0}));
  ASSERT_EQ(SOE::GetSize(*o), (Vec3{2, 1, 0}));
  SOE::SetPosition(*o, {0, 0, 0});
  ASSERT_EQ(o->WorldPosition(), (Vec3{-1, 0, 0}));

  Engine::Tween move = SOE::MoveTo(*o, {6, -4, 2}, 0.5);
  harness.RunFrames(15);  // half way, where in-out cubic is half way too
  EXPECT_NEAR(SOE::GetPosition(*o).x, 3, 1e-5f);
  EXPECT_NEAR(SOE::GetPosition(*o).y, -2, 1e-5f);
  harness.RunFrames(15);
  EXPECT_EQ(SOE::GetPosition(*o), (Vec3{6, -4, 2}));
  EXPECT_EQ(o->WorldPosition(), (Vec3{5, -4, 2}));
  EXPECT_FALSE(move.IsRunning());

  // Single-axis moves leave the other axes to whatever else moves them.
  SOE::MoveXTo(*o, 0, 0.5);
  SOE::MoveYTo(*o, 10, 0.25);
  SOE::MoveZTo(*o, -1, 0.5);
  harness.RunFrames(30);
  EXPECT_EQ(SOE::GetPosition(*o), (Vec3{0, 10, -1}));

  SOE::MoveBy(*o, {1, -1, 0}, 0.2);
  harness.RunFrames(12);
  EXPECT_EQ(SOE::GetPosition(*o), (Vec3{1, 9, -1}));
}

TEST(SceneObjectTweens, TurnsScalesAndCalls) {
  Harness harness;
  GameObject* o = GameObject::Create("Spinner");
  o->transform.localRotation = 10;
  SOE::RotateTo(*o, {0, 0, 370}, 0.5);
  harness.RunFrames(15);
  EXPECT_NEAR(SOE::GetRotation(*o), 190, 1e-3f);
  harness.RunFrames(15);
  EXPECT_EQ(SOE::GetRotation(*o), 370);
  SOE::RotateBy(*o, {0, 0, -90}, 0.1);
  SOE::ScaleTo(*o, 2, 0.1);
  harness.RunFrames(6);
  EXPECT_EQ(SOE::GetRotation(*o), 280);
  EXPECT_EQ(o->transform.localScale, (Vec3{2, 2, 2}));

  std::vector<std::int64_t> calls;
  SOE::DelayCall(*o, 0.5, [&] { calls.push_back(-Engine::Time::FrameCount()); });
  SOE::RepeatCall(*o, 3, 0.1, [&] { calls.push_back(Engine::Time::FrameCount()); });
  harness.RunFrames(60);
  // Counted from frame 36, where the calls were made.
  EXPECT_EQ(calls, (std::vector<std::int64_t>{42, 48, 54, -66}));

  // Cancelling stops every tween of the object where it is.
  SOE::MoveTo(*o, {10, 0, 0}, 1);
  SOE::DelayCall(*o, 0.1, [&] { calls.push_back(0); });
  harness.RunFrames(30);
  SOE::CancelTweens(*o);
  EXPECT_FALSE(Engine::Tweens::IsTweening(o));
  const Vec3 stopped = o->WorldPosition();
  harness.RunFrames(60);
  EXPECT_EQ(o->WorldPosition(), stopped);
  EXPECT_EQ(calls.size(), 5u);  // the earlier four and the short delayed call
}

}  // namespace
}  // namespace Tarnvale
