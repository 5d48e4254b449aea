// The clock of the frame loop. Time is kept in integer ticks so that whole frames add
// up exactly: at 60 Hz a frame is 100000 ticks, 60 frames are exactly one second, and
// a hold of 1.1 s is exactly 66 frames.
#pragma once

#include <cmath>
#include <cstdint>

namespace Engine {

using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 6'000'000;

inline Ticks SecondsToTicks(double seconds) { return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)); }
inline constexpr double TicksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

class Time {
 public:
  // Time of the current frame since the app started, in seconds and in ticks.
  static double Seconds() { return TicksToSeconds(now_); }
  static Ticks NowTicks() { return now_; }
  // Length of the current frame.
  static float DeltaSeconds() { return static_cast<float>(TicksToSeconds(delta_)); }
  static Ticks DeltaTicks() { return delta_; }
  // Number of frames begun since start-up (0 before the first frame).
  static std::int64_t FrameCount() { return frame_; }

  // Called by the frame loop only.
  static void BeginFrame(Ticks delta) {
    delta_ = delta;
    now_ += delta;
    ++frame_;
  }
  static void Reset() {
    now_ = 0;
    delta_ = 0;
    frame_ = 0;
  }

 private:
  static inline Ticks now_ = 0;
  static inline Ticks delta_ = 0;
  static inline std::int64_t frame_ = 0;
};

}  // namespace Engine
