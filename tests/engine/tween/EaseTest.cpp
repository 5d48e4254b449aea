/*
 * Checks ApplyEase in three ways: exact end points and clamping for each curve, hand-worked values
 * inside the range, and the symmetries that tie the in, out and in-out forms of a family together.
 * The symmetry test needs no expected values, so it covers progress values that the table leaves
 * out.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::ApplyEase;
using Engine::Ease;

namespace {

// Relies on the enumerators running from 0 without gaps and on InOutBounce being the last; a curve
// added after it would go untested.
std::vector<Ease> AllEases() {
  std::vector<Ease> all;
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) all.push_back(static_cast<Ease>(i));
  return all;
}

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOneAndClampsProgress) {
  for (Ease ease : AllEases()) {
    SCOPED_TRACE(Engine::EaseName(ease));
    // Compared exactly, not nearly, so that an eased value starts and ends on its precise targets.
    EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f);
    EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f);
    EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f);
  }
}

TEST(EaseTest, CurvesMatchTheirFormulasInside) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked out by hand from the closed forms.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Engine::EaseName(c.ease)) + " at " + std::to_string(c.t));
    // The table is rounded to about seven decimals, so the tolerance allows for that and for float
    // error.
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 2e-6f);
  }
}

TEST(EaseTest, InAndOutMirrorEachOtherAndInOutJoinsTheHalves) {
  struct Family {
    Ease in, out, inOut;
    bool inOutIsJoinedIn;  // back and elastic shape their in-out form with their own constants
  };
  const Family families[] = {
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(Engine::EaseName(f.in));
    EXPECT_NEAR(ApplyEase(f.inOut, 0.5f), 0.5f, 1e-6f);
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      // For the quadratic at 0.3: in gives 0.09, out at 0.7 gives 0.91, and 1 - 0.91 is 0.09
      // again.
      EXPECT_NEAR(ApplyEase(f.in, t), 1 - ApplyEase(f.out, 1 - t), 1e-5f) << "t = " << t;
      EXPECT_NEAR(ApplyEase(f.inOut, t), 1 - ApplyEase(f.inOut, 1 - t), 1e-5f) << "t = " << t;
      // The first half is the in curve at double speed and half height: the quadratic at 0.3 gives
      // 0.18, which is 0.36 / 2. The second half needs no check of its own, as the mirror check
      // above ties it to the first.
      if (f.inOutIsJoinedIn && t < 0.5f) {
        EXPECT_NEAR(ApplyEase(f.inOut, t), ApplyEase(f.in, 2 * t) / 2, 1e-5f) << "t = " << t;
      }
    }
  }
}

}  // namespace
