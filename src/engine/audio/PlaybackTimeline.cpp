/*
 * Computes a voice's place in its clip from a base, a position and the tick at which it held, plus
 * the ticks elapsed since. Nothing advances per frame; resuming, seeking and changing the loop
 * flag move the base.
 */
#include "engine/audio/PlaybackTimeline.h"

#include <algorithm>

namespace Engine {

PlaybackTimeline::PlaybackTimeline(Ticks length, Ticks position, Ticks now, bool loop)
    : length_(std::max<Ticks>(length, 0)),
      basePosition_(std::clamp<Ticks>(position, 0, std::max<Ticks>(length, 0))),
      baseTick_(now),
      loop_(loop) {}

Ticks PlaybackTimeline::Position(Ticks now) const {
  Ticks p = basePosition_ + Elapsed(now);
  if (length_ == 0) return 0;
  if (loop_) return p % length_;
  return std::min(p, length_);
}

bool PlaybackTimeline::Ended(Ticks now) const {
  if (length_ == 0) return true;
  return !loop_ && basePosition_ + Elapsed(now) >= length_;
}

Ticks PlaybackTimeline::EndTick() const {
  if (length_ == 0) return baseTick_;
  if (loop_ || paused_) return kNever;
  return baseTick_ + (length_ - basePosition_);
}

void PlaybackTimeline::Pause(Ticks now) {
  if (paused_) return;
  pausedAt_ = now;
  paused_ = true;
}

void PlaybackTimeline::Resume(Ticks now) {
  if (!paused_) return;
  // Shifts the base by the length of the pause: base 100, paused at 130, resumed at 150 gives 120,
  // so 30 ticks have still elapsed.
  baseTick_ += now - pausedAt_;
  paused_ = false;
}

void PlaybackTimeline::Rebase(Ticks now, Ticks position) {
  basePosition_ = std::clamp<Ticks>(position, 0, length_);
  baseTick_ = paused_ ? pausedAt_ : now;
}

void PlaybackTimeline::Seek(Ticks now, Ticks position) { Rebase(now, position); }

void PlaybackTimeline::SetLoop(Ticks now, bool loop) {
  if (loop == loop_) return;
  // Must precede the flag change, so that Position still wraps by the old setting.
  Rebase(now, Position(now));
  loop_ = loop;
}

}  // namespace Engine
