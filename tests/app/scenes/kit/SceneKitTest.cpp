// The UI kit of the scene builders: canvases that follow the screen's shape as asked,
// labels from text keys in the current language, best fit within its floor, decorations
// that let taps through to the button under them, filled images and figures that start
// their animation.
#include "scenes/kit/SceneKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/LocalizationManager.h"
#include "shell/TextControllerScript.h"
#include "shell/TextKeys.h"
#include "support/TempDir.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Engine::Headless::Device;

class SceneKitTest : public testing::Test {
 protected:
  Engine::Headless::Harness harness;
};

Vec2 ScreenCentre(const GameObject& o) { return o.GetComponent<Engine::RectTransform>()->ScreenRect().Center(); }

TEST_F(SceneKitTest, ACanvasKeepsTheReferenceWidthHeightOrBetweenAsAsked) {
  struct Case {
    float match;
    int screenWidth;
    Vec2 size;  // in reference units
  };
  const float between = std::sqrt(2340.0f / 1920.0f);
  const Case cases[] = {
      {MATCH_WIDTH, 1920, {1920, 1080}},   {MATCH_HEIGHT, 1920, {1920, 1080}},
      {MATCH_BETWEEN, 1920, {1920, 1080}}, {MATCH_WIDTH, 2340, {1920, 1080 * 1920.0f / 2340}},
      {MATCH_HEIGHT, 2340, {2340, 1080}},  {MATCH_BETWEEN, 2340, {2340 / between, 1080 / between}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("match " + std::to_string(c.match) + " at " + std::to_string(c.screenWidth) + "x1080");
    Device::SetScreenSize(c.screenWidth, 1080);
    GameObject* canvas = MakeCanvas("Canvas", {.sortingOrder = 7, .matchWidthOrHeight = c.match});
    const Vec2 size = canvas->GetComponent<Engine::Canvas>()->Size();
    EXPECT_NEAR(size.x, c.size.x, 0.01f);
    EXPECT_NEAR(size.y, c.size.y, 0.01f);
    EXPECT_EQ(canvas->GetComponent<Engine::Canvas>()->sortingOrder, 7);
    EXPECT_EQ(canvas->Parent(), nullptr);
  }
}

// Expanded, a canvas holds the whole reference on every screen, whatever match it names.
TEST_F(SceneKitTest, AnExpandedCanvasGrowsAlongTheSideTheScreenHasToSpare) {
  const std::pair<Vec2, Vec2> cases[] = {
      {{1920, 1080}, {1920, 1080}}, {{2400, 1080}, {2400, 1080}}, {{1024, 768}, {1920, 1440}}};
  for (const auto& [screen, size] : cases) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    Device::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    GameObject* canvas = MakeCanvas("Canvas", {.matchWidthOrHeight = MATCH_HEIGHT, .expand = true});
    EXPECT_NEAR(canvas->GetComponent<Engine::Canvas>()->Size().x, size.x, 0.01f);
    EXPECT_NEAR(canvas->GetComponent<Engine::Canvas>()->Size().y, size.y, 0.01f);
  }
}

TEST_F(SceneKitTest, ALabelFromATextKeyShowsTheTextOfTheCurrentLanguage) {
  TestSupport::TempDir assets;
  assets.Write("de/text/G02.txt", "Freier Modus");
  assets.Write("it/text/G02.txt", "Modalità libera");
  assets.Write("en/text/G02.txt", "Free mode");
  Engine::Resources::SetRoots({assets.Path()});
  const std::pair<Engine::SystemLanguage, const char*> cases[] = {{Engine::SystemLanguage::German, "Freier Modus"},
                                                                  {Engine::SystemLanguage::Italian, "Modalità libera"},
                                                                  {Engine::SystemLanguage::English, "Free mode"}};
  for (const auto& [language, expected] : cases) {
    SCOPED_TRACE(expected);
    LocalizationManager::SetLanguage(language);
    // A fresh controller, as each scene has: it keeps the texts it has read.
    auto* texts = GameObject::Create("Texts")->AddComponent<TextControllerScript>();
    GameObject* canvas = MakeCanvas("Canvas");
    Engine::Text* label = AddLabel(canvas, "Title", Placement::Stretched(), Localized{*texts, TextKeys::FREE_MODE});
    EXPECT_EQ(label->text, expected);
    GameObject::Destroy(canvas);
    GameObject::Destroy(&texts->gameObject());
    harness.RunFrames(1);
  }
}

TEST_F(SceneKitTest, BestFitShrinksALabelThatDoesNotFitButNeverBelowItsMinimum) {
  GameObject* canvas = MakeCanvas("Canvas");
  struct Case {
    const char* text;
    int minFontSize;
    int shownSize;
  };
  // The test measurer: 0.55 em a character, 1.2 em a line. In 500 x 100 units, 14
  // characters fit on one line up to size 64, and two lines only up to size 41.
  const Case cases[] = {
      {"SHORT", 40, 80},                                           // fits at the largest size
      {"A LONGER TITLE", 40, 64},                                  // one line of 14 characters
      {"A MUCH LONGER TITLE THAT WRAPS AND WRAPS AGAIN", 40, 40},  // fits at no size: held at the floor
      {"A LONGER TITLE", 0, 80},                                   // no best fit: the size as given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + ", minimum " + std::to_string(c.minFontSize));
    Engine::Text* label =
        AddLabel(canvas, "Label", {.size = {500, 100}}, c.text, {.fontSize = 80, .minFontSize = c.minFontSize});
    EXPECT_EQ(label->ComputeLayout().fontSize, c.shownSize);
  }
}

TEST_F(SceneKitTest, DecorationsLetATapThroughToTheButtonUnderThem) {
  GameObject* canvas = MakeCanvas("Canvas");
  AddBox(canvas, "Background", Placement::Stretched(), Palette::SKY);
  Engine::Image* button =
      AddImage(canvas, "Button", {.size = {300, 300}}, {.color = Palette::ORANGE, .raycastTarget = true});
  GameObject* face = &button->gameObject();
  AddLabel(face, "Label", Placement::Stretched(), "GO");
  AddImage(face, "Ring", Placement::Stretched(), {.sprite = "ui/ring", .fill = Fill{.amount = 0.5f}});
  AddFigure(face, "Glow", Placement::Stretched(), "figures/popups/confirm-button");
  AddBox(canvas, "Frame", {.size = {320, 320}}, Palette::WHITE.WithAlpha(0.2f));

  EXPECT_EQ(Engine::EventSystem::TopmostAt(ScreenCentre(*face)), face);
  // Outside the button only the background is drawn, and it takes nothing either.
  EXPECT_EQ(Engine::EventSystem::TopmostAt({5, 5}), nullptr);

  // What says it answers takes the tap from what lies under it.
  Engine::Text* badge = AddLabel(face, "Badge", Placement::Stretched(), "1", {.raycastTarget = true});
  EXPECT_EQ(Engine::EventSystem::TopmostAt(ScreenCentre(*face)), &badge->gameObject());

  // So does a hit area, which draws nothing of its own.
  Engine::Image* hit = AddHitArea(face, "Hit", {.size = {200, 200}});
  EXPECT_EQ(Engine::EventSystem::TopmostAt(ScreenCentre(*face)), &hit->gameObject());
  EXPECT_EQ(hit->color.a, 0);
  EXPECT_TRUE(hit->sprite.empty());
}

TEST_F(SceneKitTest, AnImageShowsItsSpriteInTheColourAndFillAsked) {
  GameObject* canvas = MakeCanvas("Canvas");
  Engine::Image* plain = AddImage(canvas, "Icon", {.size = {100, 100}}, {.sprite = "puzzle/fire-icon"});
  EXPECT_EQ(plain->sprite, "puzzle/fire-icon");
  EXPECT_TRUE(plain->FillCovers({0.9f, 0.9f}));

  Engine::Image* ring = AddImage(canvas, "Ring", {.size = {100, 100}},
                                 {.sprite = "ui/ring",
                                  .color = Palette::YELLOW,
                                  .fill = Fill{.method = Engine::Image::FillMethod::Horizontal,
                                               .amount = 0.25f,
                                               .origin = static_cast<int>(Engine::Image::OriginHorizontal::Right)}});
  EXPECT_EQ(ring->color, Palette::YELLOW);
  EXPECT_TRUE(ring->FillCovers({0.9f, 0.5f}));
  EXPECT_FALSE(ring->FillCovers({0.5f, 0.5f}));
  EXPECT_FALSE(ring->FillCovers({0.1f, 0.5f}));
}

TEST_F(SceneKitTest, AFigureStartsItsAnimationAndAMissingOneIsNamed) {
  GameObject* canvas = MakeCanvas("Canvas");
  Engine::Figure* looping =
      AddFigure(canvas, "Dragon", {.size = {300, 300}}, "figures/popups/intro", {.animation = "loop"});
  auto entry = looping->GetState().GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->AnimationName(), "loop");
  EXPECT_TRUE(entry->loop);

  Engine::Figure* once =
      AddFigure(canvas, "Once", {.size = {300, 300}}, "figures/popups/intro", {.animation = "loop", .loop = false});
  ASSERT_NE(once->GetState().GetCurrent(0), nullptr);
  EXPECT_FALSE(once->GetState().GetCurrent(0)->loop);

  Engine::Figure* still = AddFigure(canvas, "Still", {.size = {300, 300}}, "figures/popups/intro");
  EXPECT_EQ(still->GetState().GetCurrent(0), nullptr);

  try {
    AddFigure(canvas, "Missing", {.size = {300, 300}}, "figures/none");
    FAIL() << "a missing figure was built";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Figure <figures/none> not found.");
  }
}

}  // namespace
}  // namespace Tarnvale::Scenes
