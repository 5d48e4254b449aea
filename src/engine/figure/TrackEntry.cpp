#include "engine/figure/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/figure/AnimationState.h"

namespace Engine {
namespace {

template <class LoopOf>
double TimeWithin(double duration, bool loop, double trackTime, LoopOf loopOf) {
  const double t = std::max(0.0, trackTime);
  if (loop && duration > AnimationState::kTimeEpsilon) return std::max(0.0, t - loopOf(t) * duration);
  return std::min(t, duration);
}

}  // namespace

TrackEntry::TrackEntry(const Animation& anim, int track, bool loops)
    : animation(anim),
      loop(loops),
      track_(track),
      swapsAttachments_(std::any_of(anim.timelines.begin(), anim.timelines.end(),
                                    [](const Timeline& t) { return t.kind == TimelineKind::Attachment; })) {}

double TrackEntry::AnimationTime() const {
  return TimeWithin(animation.duration, loop, trackTime, [this](double t) { return LoopAt(t); });
}

double TrackEntry::AnimationTimeAt(const Animation& animation, bool loop, double trackTime) {
  const double duration = animation.duration;
  return TimeWithin(duration, loop, trackTime,
                    [duration](double t) { return std::floor((t + AnimationState::kTimeEpsilon) / duration); });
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
