#include "engine/figure/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/figure/AnimationState.h"

namespace Engine {

double TrackEntry::AnimationTime() const {
  const double duration = animation.duration;
  const double t = std::max(0.0, trackTime);
  if (loop && duration > AnimationState::kTimeEpsilon) {
    const double cycles = std::floor((t + AnimationState::kTimeEpsilon) / duration);
    return std::max(0.0, t - cycles * duration);
  }
  return std::min(t, duration);
}

}  // namespace Engine
