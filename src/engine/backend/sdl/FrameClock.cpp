#include "engine/backend/sdl/FrameClock.h"

#include <algorithm>

namespace Engine::Sdl {

FrameClock::FrameClock(std::uint64_t frequency, std::uint64_t start)
    : frequency_(std::max<std::uint64_t>(frequency, 1)), last_(start) {}

Ticks FrameClock::Next(std::uint64_t now) {
  // A counter that steps back (it should not) gives an empty frame, not a negative one.
  const std::uint64_t counts = now > last_ ? now - last_ : 0;
  last_ = std::max(now, last_);
  const auto perSecond = static_cast<std::uint64_t>(kTicksPerSecond);
  // counts / frequency seconds = counts * perSecond / frequency ticks; split so that
  // the product cannot overflow for long frames.
  const std::uint64_t whole = counts / frequency_;
  const std::uint64_t part = counts % frequency_;
  std::uint64_t scaled = part * perSecond + carry_;
  Ticks delta = static_cast<Ticks>(whole * perSecond + scaled / frequency_);
  carry_ = scaled % frequency_;
  if (delta > kMaxDelta) {
    delta = kMaxDelta;
    carry_ = 0;
  }
  return delta;
}

}  // namespace Engine::Sdl
