// The fading controllers used directly, as the popups do for figures they fade
// themselves: the forms that ignore the clock's scale, and the colour callback.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FaderRigs.h"
#include "engine/tween/Tweens.h"

namespace FaderTest {
namespace {

using Engine::CanvasGroup;
using Engine::Color;
using Engine::TweenId;
using Engine::Tweens;
using Tarnvale::FadingControllerScript;
using Tarnvale::SkeletonFadingControllerScript;

class FadingControllerTest : public FaderFixture<CanvasGroupRig> {};

TEST_F(FadingControllerTest, UnscaledFormsFadeLikeThePlainOnes) {
  struct Case {
    const char* name;
    // One function type holds all the generic lambdas; each passes true as its last argument to
    // choose the unscaled form.
    std::function<TweenId(FadingControllerScript&, CanvasGroup*)> fade;
    float from;
    float to;
    int frames;
  };
  const Case cases[] = {
      {"FadeIn", [](auto& c, auto* g) { return c.FadeIn(g, true); }, 0, 1, 12},
      {"FadeOut", [](auto& c, auto* g) { return c.FadeOut(g, true); }, 1, 0, 12},
      {"FadeOutWithCustomTime", [](auto& c, auto* g) { return c.FadeOutWithCustomTime(g, 0.5f, true); }, 1, 0, 30},
      {"FadeInToValue", [](auto& c, auto* g) { return c.FadeInToValue(g, 0.5f, true); }, 0, 0.5f, 12},
      {"FadeOutToValue", [](auto& c, auto* g) { return c.FadeOutToValue(g, 0.5f, true); }, 1, 0.5f, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row's fade has ended by now, so nothing overwrites this starting alpha.
    target->alpha = c.from;
    const TweenId id = c.fade(*controller, target);
    harness.RunFrames(c.frames / 2);
    // The ease is symmetric, so half the frames give the midpoint: FadeInToValue goes from 0 to
    // 0.5 and stands at 0.25 after 6 of 12 frames.
    EXPECT_FLOAT_EQ(target->alpha, (c.from + c.to) / 2);
    harness.RunFrames(c.frames - c.frames / 2);
    EXPECT_FLOAT_EQ(target->alpha, c.to);
    EXPECT_FALSE(Tweens::IsTweening(id));
  }
}

TEST_F(FadingControllerTest, SkeletonFadesGoToTheCallbackOrElseToTheFigure) {
  // The fixture's own controller fades canvas groups only, so the one for figures is made here.
  auto* figures =
      Engine::GameObject::Create("SkeletonFadingController")->AddComponent<SkeletonFadingControllerScript>();
  Engine::Figure* figure = FigureRig::AddTarget(*TestSupport::MakeBox("Dragon", canvas, {300, 300}, {100, 100}, false));

  std::vector<Color> handed;
  figures->FadeOut(figure, [&](Color c) { handed.push_back(c); });
  harness.RunFrames(12);
  // One call per frame for 0.2 s. The assertion also guards back() below, which must not be called
  // on an empty vector.
  ASSERT_EQ(handed.size(), 12u);
  EXPECT_EQ(handed.back(), FigureRig::kTint.WithAlpha(0));
  EXPECT_EQ(figure->color, FigureRig::kTint) << "the callback decides what the colour does";

  // Without a callback the colour is written to the figure. It still has alpha 1, as the first
  // fade never touched it, so 15 of 30 linear frames leave 0.5.
  figures->FadeOutWithCustomTime(figure, nullptr, 0.5f, Engine::Ease::Linear);
  harness.RunFrames(15);
  EXPECT_EQ(figure->color, FigureRig::kTint.WithAlpha(0.5f));
  harness.RunFrames(15);
  EXPECT_EQ(figure->color, FigureRig::kTint.WithAlpha(0));
}

}  // namespace
}  // namespace FaderTest
