// The figure fader alone: each step of a fade goes through ChangeColor with the
// figure's own red, green and blue, and the figure may be missing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "FaderRigs.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace FaderTest {
namespace {

using Engine::Color;
using Engine::Figure;
using Engine::GameObject;

// Keeps every colour a fade hands over (in a list that outlives it), then applies it as
// the plain fader does.
class RecordingSkeletonFader : public Tarnvale::SkeletonFaderScript {
 public:
  explicit RecordingSkeletonFader(std::vector<Color>& colors) : colors_(colors) {}
  void ChangeColor(Color color) override {
    // Recorded before it is applied, so the list follows the order in which the fade made its
    // calls.
    colors_.push_back(color);
    SkeletonFaderScript::ChangeColor(color);
  }

 private:
  std::vector<Color>& colors_;
};

class SkeletonFaderTest : public FaderFixture<FigureRig> {
 protected:
  void SetUp() override {
    FaderFixture::SetUp();
    // The base set-up leaves a plain fader on the box. It is removed so that the recorder alone
    // drives the figure, and its pointer is cleared because the object is gone. The frame at the
    // end lets the recorder start.
    GameObject::Destroy(fader);
    fader = nullptr;
    recorder = box->AddComponent<RecordingSkeletonFader>(colors);
    harness.RunFrames(1);
  }
  std::vector<Color> colors;
  RecordingSkeletonFader* recorder = nullptr;
};

TEST_F(SkeletonFaderTest, EachFrameOfAFadeGoesThroughChangeColorKeepingTheTint) {
  recorder->FadeInImmediately();
  EXPECT_EQ(target->color, FigureRig::kTint);
  EXPECT_TRUE(colors.empty()) << "immediate fades set the alpha alone";

  recorder->FadeOutToValue(0.2f);
  harness.RunFrames(12);
  ASSERT_EQ(colors.size(), 12u);
  // Quadratic ease-in-out from 1 to 0.2 over 12 frames. After frame 3 a quarter of the time has
  // passed and the ease is at 0.125, so alpha is 1 - 0.8 * 0.125 = 0.9; frames 6, 9 and 12 give
  // 0.6, 0.3 and 0.2.
  const std::vector<std::pair<int, float>> expected = {{2, 0.9f}, {5, 0.6f}, {8, 0.3f}, {11, 0.2f}};
  for (const auto& [index, alpha] : expected) EXPECT_FLOAT_EQ(colors[index].a, alpha) << "step " << index;
  for (const Color& c : colors) {
    EXPECT_EQ(c.r, FigureRig::kTint.r);
    EXPECT_EQ(c.g, FigureRig::kTint.g);
    EXPECT_EQ(c.b, FigureRig::kTint.b);
  }
  EXPECT_EQ(target->color, FigureRig::kTint.WithAlpha(0.2f));
  // The finished fade must make no further calls, so the list stays at twelve.
  harness.RunFrames(12);
  EXPECT_EQ(colors.size(), 12u);
}

TEST_F(SkeletonFaderTest, AFaderDestroyedMidFadeIsNeverCalledAgain) {
  recorder->FadeIn();
  // Half of the 12-frame fade: six calls, with alpha at 0.5. Both must stay as they are once the
  // fader is destroyed.
  harness.RunFrames(6);
  GameObject::Destroy(recorder);
  harness.RunFrames(12);
  EXPECT_EQ(colors.size(), 6u);
  EXPECT_FLOAT_EQ(target->color.a, 0.5f);
}

TEST_F(SkeletonFaderTest, WithoutAFigureImmediateFadesDoNothingAndTimedOnesFail) {
  GameObject::Destroy(box);
  // Builds a new box with a plain fader and sets fader again. The recorder went with the old box
  // and must not be used here.
  MakeFaderBox(/*withTarget=*/false);
  harness.RunFrames(1);
  fader->ChangeSkelAlpha(0.5f);
  fader->ChangeColor(Color::White());
  fader->FadeInImmediately();
  fader->FadeImmediatelyToValue(0.3f);
  // Each timed fade must throw before it leaves a tween behind, which the running count at the end
  // confirms for all four together.
  for (Op op : {Op::FadeIn, Op::FadeOut, Op::FadeInWithCustomTimeAlphaEase, Op::FadeOutToValue}) {
    try {
      Apply(*fader, op, 0.2f, 0.5f);
      ADD_FAILURE() << "a timed fade without a figure went through";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), FigureRig::kMissingTarget);
    }
  }
  EXPECT_EQ(Engine::Tweens::RunningCount(), 0u);
}

}  // namespace
}  // namespace FaderTest
