/*
 * Checks what an image finally shows: its colour after the alphas of the canvas groups above it,
 * the part of it that a fill covers, and the rectangle it is drawn in. The group and rectangle
 * tests build a small tree on a headless harness, while the fill cases set the fields of a bare
 * Image and ask about single points. Points are given as fractions of the image, with y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/backend/headless/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/UiTree.h"

namespace {

using Engine::CanvasGroup;
using Engine::GameObject;
using Engine::Image;
using Engine::Vec2;

TEST(CanvasGroupTest, AlphasMultiplyDownTheTreeUntilAGroupIgnoresItsParents) {
  Engine::Headless::Harness harness;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  GameObject* popup = TestSupport::MakeBox("Popup", canvas, {500, 500}, {400, 400}, false);
  GameObject* content = TestSupport::MakeBox("Content", popup, {200, 200}, {300, 300}, false);
  GameObject* icon = TestSupport::MakeBox("Icon", content, {150, 150}, {50, 50});
  auto* image = icon->GetComponent<Image>();
  image->color = {1, 0.5f, 0.25f, 0.8f};

  auto* outer = popup->AddComponent<CanvasGroup>();
  auto* inner = content->AddComponent<CanvasGroup>();
  outer->alpha = 0.5f;
  inner->alpha = 0.5f;
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*icon), 0.25f);
  // The group alpha multiplies the image's own alpha and leaves the other channels alone: 0.8 *
  // 0.5 * 0.5 = 0.2.
  EXPECT_EQ(image->DrawnColor(), Engine::Color(1, 0.5f, 0.25f, 0.2f));

  inner->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*icon), 0.5f);
  outer->interactable = false;
  // `inner` cuts the icon off from the groups above, so the block set on `outer` does not reach
  // it; the popup carries `outer` itself and is blocked.
  EXPECT_TRUE(CanvasGroup::InteractableAt(*icon));
  EXPECT_FALSE(CanvasGroup::InteractableAt(*popup));

  inner->ignoreParentGroups = false;
  inner->SetEnabled(false);  // a disabled group counts for nothing
  // With `inner` out of play the walk up the tree goes on to `outer`, which supplies both the 0.5
  // and the block on input.
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*icon), 0.5f);
  EXPECT_FALSE(CanvasGroup::InteractableAt(*icon));
}

struct FillCase {
  const char* what;
  Image::FillMethod method;
  // A plain int because the meaning depends on `method`: horizontal, vertical and radial fills
  // each take their origin from a different enum.
  int origin;
  bool clockwise;
  float amount;
  Vec2 uv;
  bool covered;
  friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }
};

class ImageFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, CoversThePartGrownFromTheOrigin) {
  const FillCase& c = GetParam();
  // Needs no harness or game object: the answer follows from the fields set here and the point
  // asked about.
  Image image;
  image.type = Image::Type::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.fillClockwise = c.clockwise;
  image.fillAmount = c.amount;
  EXPECT_EQ(image.FillCovers(c.uv), c.covered) << c.what;
}

using M = Image::FillMethod;
constexpr int kLeft = static_cast<int>(Image::OriginHorizontal::Left);
constexpr int kRight = static_cast<int>(Image::OriginHorizontal::Right);
constexpr int kTop = static_cast<int>(Image::OriginVertical::Top);
constexpr int kBottom360 = static_cast<int>(Image::Origin360::Bottom);
constexpr int kTop360 = static_cast<int>(Image::Origin360::Top);

// A fill of 0.3 from the right covers x from 0.7 to 1, so 0.8 is inside and 0.6 is not. Clockwise
// from the bottom, a radial fill passes the lower-left, upper-left and upper-right quadrants, so
// at 0.75 the lower-right one is still bare. Cases are named by index because test names cannot
// hold the spaces and commas of `what`.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillTest,
    testing::Values(FillCase{"from the left, inside", M::Horizontal, kLeft, true, 0.3f, {0.2f, 0.5f}, true},
                    FillCase{"from the left, beyond", M::Horizontal, kLeft, true, 0.3f, {0.4f, 0.5f}, false},
                    FillCase{"from the right", M::Horizontal, kRight, true, 0.3f, {0.8f, 0.1f}, true},
                    FillCase{"from the right, beyond", M::Horizontal, kRight, true, 0.3f, {0.6f, 0.1f}, false},
                    FillCase{"from the top", M::Vertical, kTop, true, 0.5f, {0.5f, 0.9f}, true},
                    FillCase{"from the top, beyond", M::Vertical, kTop, true, 0.5f, {0.5f, 0.2f}, false},
                    // A quarter turn clockwise from the bottom sweeps the lower-left quadrant.
                    FillCase{"radial cw, swept", M::Radial360, kBottom360, true, 0.25f, {0.2f, 0.3f}, true},
                    FillCase{"radial cw, ahead", M::Radial360, kBottom360, true, 0.25f, {0.8f, 0.3f}, false},
                    FillCase{"radial ccw, swept", M::Radial360, kBottom360, false, 0.25f, {0.8f, 0.3f}, true},
                    FillCase{"radial ccw, ahead", M::Radial360, kBottom360, false, 0.25f, {0.2f, 0.3f}, false},
                    FillCase{"radial from the top cw", M::Radial360, kTop360, true, 0.25f, {0.8f, 0.8f}, true},
                    FillCase{"radial from the top cw, ahead", M::Radial360, kTop360, true, 0.25f, {0.2f, 0.8f}, false},
                    FillCase{"radial three quarters", M::Radial360, kBottom360, true, 0.75f, {0.8f, 0.8f}, true},
                    FillCase{"radial three quarters, rest", M::Radial360, kBottom360, true, 0.75f, {0.8f, 0.2f}, false},
                    FillCase{"empty", M::Radial360, kBottom360, true, 0, {0.5f, 0.5f}, false},
                    FillCase{"full", M::Horizontal, kLeft, true, 1, {1, 1}, true}),
    [](const testing::TestParamInfo<FillCase>& p) { return "Case" + std::to_string(p.index); });

TEST(ImageTest, SimpleImagesShowEverythingAndPreserveAspectFitsTheSprite) {
  Engine::Headless::Harness harness;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  GameObject* box = TestSupport::MakeBox("Box", canvas, {500, 500}, {200, 100});
  auto* image = box->GetComponent<Image>();
  image->fillAmount = 0;  // ignored by a simple image
  EXPECT_TRUE(image->FillCovers({0.5f, 0.5f}));

  image->spriteSize = {50, 50};
  // The rectangle is x, y, width and height measured from the pivot. With the aspect not
  // preserved, the sprite size has no effect on it.
  EXPECT_EQ(image->DrawnRect(), (Engine::Rect{-100, -50, 200, 100}));
  image->preserveAspect = true;
  // The 50x50 sprite could grow 4 times in width but 2 times in height; the smaller factor gives
  // 100x100. The 100 units of spare width are split evenly by the centred pivot, so x starts at
  // -50.
  EXPECT_EQ(image->DrawnRect(), (Engine::Rect{-50, -50, 100, 100}));
  // The spare room is shared as the pivot shares the rectangle.
  box->GetComponent<Engine::RectTransform>()->pivot = {0, 0};
  EXPECT_EQ(image->DrawnRect(), (Engine::Rect{0, 0, 100, 100}));
  image->spriteSize = {400, 100};  // wider than the box: fits the width
  // The factors are 200 / 400 = 0.5 and 100 / 100 = 1, so the sprite is drawn at 200x50, and with
  // the pivot at the bottom the spare height lies above it.
  EXPECT_EQ(image->DrawnRect(), (Engine::Rect{0, 0, 200, 50}));
}

}  // namespace
