// Frame deltas from a high-resolution counter: whole seconds of counts add up to whole
// seconds of ticks however the counts are split into frames, and long or backward steps
// are kept in bounds.
#include "engine/backend/sdl/FrameClock.h"

#include <gtest/gtest.h>

namespace {

using Engine::kTicksPerSecond;
using Engine::Ticks;
using Engine::Sdl::FrameClock;

TEST(FrameClockTest, FramesAddUpToTheCounterWithoutDrift) {
  struct Case {
    std::uint64_t frequency;
    std::uint64_t countsPerFrame;
  };
  // Counters whose frames are not whole ticks: 7 Hz, a 1 MHz counter at ~59.94 frames
  // per second, a nanosecond counter at 144 Hz.
  for (const Case c : {Case{7, 1}, Case{1'000'000, 16'683}, Case{1'000'000'000, 6'944'444}}) {
    const std::uint64_t start = 123456789;
    FrameClock clock(c.frequency, start);
    Ticks total = 0;
    std::uint64_t now = start;
    for (int i = 0; i < 10'000; ++i) {
      now += c.countsPerFrame;
      const Ticks delta = clock.Next(now);
      ASSERT_GE(delta, 0);
      total += delta;
    }
    // The ticks are the counts turned into ticks, rounded down once, not once per frame.
    const auto counts = static_cast<long double>(now - start);
    const auto exact = static_cast<Ticks>(counts * kTicksPerSecond / static_cast<long double>(c.frequency));
    EXPECT_EQ(total, exact) << "frequency " << c.frequency;
  }
}

TEST(FrameClockTest, ALongPauseCountsAsOneCappedFrameAndABackwardStepAsNone) {
  FrameClock clock(1000, 0);
  EXPECT_EQ(clock.Next(60'000), FrameClock::kMaxDelta) << "a minute away";
  EXPECT_EQ(clock.Next(60'016), 16 * kTicksPerSecond / 1000) << "the next frame is a normal one";
  EXPECT_EQ(clock.Next(50'000), 0);
  EXPECT_EQ(clock.Next(60'032), 16 * kTicksPerSecond / 1000) << "counting goes on from the latest reading";
}

}  // namespace
