// FrameClock: turns readings of a high-resolution counter into frame deltas in ticks.
// The part of a reading too small to make a whole tick is carried into the next frame,
// so the app's clock never drifts from the wall clock; a frame longer than kMaxDelta
// (the window was dragged, the machine slept) counts as kMaxDelta, so timed sequences
// do not leap ahead.
#pragma once

#include <cstdint>

#include "engine/core/Time.h"

namespace Engine::Sdl {

class FrameClock {
 public:
  static constexpr Ticks kMaxDelta = kTicksPerSecond / 3;

  // `frequency`: counts per second of the counter.
  FrameClock(std::uint64_t frequency, std::uint64_t start);

  // The time since the last call (or the start), in ticks.
  Ticks Next(std::uint64_t now);

 private:
  std::uint64_t frequency_;
  std::uint64_t last_;
  std::uint64_t carry_ = 0;  // counts times ticks-per-second not yet turned into ticks
};

}  // namespace Engine::Sdl
