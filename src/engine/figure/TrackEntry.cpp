#include "engine/figure/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/figure/AnimationState.h"

namespace Engine {

double TrackEntry::AnimationTime() const {
  const double duration = animation.duration;
  const double t = std::max(0.0, trackTime);
  if (loop && duration > AnimationState::kTimeEpsilon) {
    const double cycles = LoopAt(t);
    return std::max(0.0, t - cycles * duration);
  }
  return std::min(t, duration);
}

double TrackEntry::LoopAt(double time) const {
  // The answer is exactly that of the division, without dividing, for any x from the
  // one last divided up to the bound: a rounded quotient never falls as x grows, and
  // below (k + 1) * duration * (1 - 2^-50) it stays below k + 1, the margin being far
  // wider than the rounding of the bound itself.
  const double x = time + AnimationState::kTimeEpsilon;
  if (x >= loopFrom_ && x < loopBelow_) return loopIndex_;
  const double duration = animation.duration;
  loopIndex_ = std::floor(x / duration);
  loopFrom_ = x;
  loopBelow_ = loopIndex_ >= 0 ? (loopIndex_ + 1) * duration * (1 - 0x1p-50) : x;
  return loopIndex_;
}

}  // namespace Engine
