// The time within the animation of a looping entry, asked for frame after frame and at
// the very edges of its loops: always floor((t + epsilon) / duration) loops taken off,
// however the track time got there.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/figure/AnimationState.h"

namespace {

using Engine::AnimationState;

// The reference result: with duration 0.1, a track time of 0.35 has 3 loops taken off and leaves
// 0.05. A time just short of a loop end already counts as that loop finished, which makes the
// difference slightly negative, and the outer max turns it into 0.
double Expected(double trackTime, double duration) {
  const double t = std::max(0.0, trackTime);
  return std::max(0.0, t - std::floor((t + AnimationState::kTimeEpsilon) / duration) * duration);
}

class LoopTimeTest : public testing::TestWithParam<float> {
 protected:
  LoopTimeTest() {
    const std::string json =
        R"({"parts": [{"name": "root"}], "animations": {"loop": {"duration": )" + std::to_string(GetParam()) + "}}}";
    data = Engine::FigureData::Parse(json, "loop.json");
    // std::to_string writes six decimals, so 1/3 is parsed from 0.333333. The expected values must
    // use the parsed duration, not the parameter.
    duration = data->GetAnimation("loop").duration;
  }

  std::shared_ptr<const Engine::FigureData> data;
  double duration = 0;
};

TEST_P(LoopTimeTest, FramesOfEveryLengthWrapAtTheLoopEnd) {
  AnimationState state(data);
  auto entry = state.SetAnimation(0, "loop", true);
  // Besides ordinary frames, these steps cover a whole loop, half a loop and a jump over three
  // loops at once.
  const double steps[] = {1.0 / 60, 1.0 / 60, 0.0123, 1.0 / 30, duration, 0.5 * duration, 3 * duration + 0.001};
  for (int frame = 0; frame < 600; ++frame) {
    state.Update(steps[frame % std::size(steps)]);
    // The comparison is exact, so rounding errors must not build up from loop to loop.
    ASSERT_EQ(entry->AnimationTime(), Expected(entry->trackTime, duration)) << "frame " << frame;
  }
}

TEST_P(LoopTimeTest, TimesAroundEachLoopEndInAnyOrder) {
  AnimationState state(data);
  auto entry = state.SetAnimation(0, "loop", true);
  // Sets the track time directly, without Update. A failed ASSERT leaves only this lambda, and the
  // loops go on.
  const auto check = [&](double t) {
    entry->trackTime = t;
    ASSERT_EQ(entry->AnimationTime(), Expected(t, duration)) << "at " << t;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (int k = 1; k <= 200; ++k) {
    const double edge = k * duration - AnimationState::kTimeEpsilon;
    for (double t : {std::nextafter(edge, -inf), edge, std::nextafter(edge, inf), k * duration}) check(t);
  }
  // Going backwards shows that the result does not depend on the time asked for before.
  for (int k = 200; k >= 1; --k) {
    const double edge = k * duration - AnimationState::kTimeEpsilon;
    for (double t : {std::nextafter(edge, inf), edge, std::nextafter(edge, -inf), k * duration - duration / 2})
      check(t);
  }
  check(-1);
  check(0);
}

INSTANTIATE_TEST_SUITE_P(Durations, LoopTimeTest, testing::Values(0.1f, 0.3f, 0.7f, 1.0f / 3, 2.4f, 1.0f / 60));

}  // namespace
