// PlaybackTimeline: where a playing voice is in its clip, computed from the frame clock
// alone. Sources and the headless loudspeaker both keep their timelines this way, so a
// clip ends on the same frame whatever backend mixes the sound.
#pragma once

#include <limits>

#include "engine/core/Time.h"

namespace Engine {

class PlaybackTimeline {
 public:
  static constexpr Ticks kNever = std::numeric_limits<Ticks>::max();

  PlaybackTimeline() = default;
  // Starts at `position` (ticks into the clip) at frame time `now`.
  PlaybackTimeline(Ticks length, Ticks position, Ticks now, bool loop);

  // Position in the clip at `now`; a looping voice wraps, an ended one reads its length.
  Ticks Position(Ticks now) const;
  // True once a non-looping voice has reached the end of its clip (an empty clip is over
  // at once, looping or not). A paused voice does not advance.
  bool Ended(Ticks now) const;
  // Frame time at which the voice ends if nothing changes; kNever while it loops or is paused.
  Ticks EndTick() const;

  bool Paused() const { return paused_; }
  bool Loop() const { return loop_; }
  void Pause(Ticks now);
  void Resume(Ticks now);
  void Seek(Ticks now, Ticks position);
  void SetLoop(Ticks now, bool loop);

 private:
  Ticks Elapsed(Ticks now) const { return (paused_ ? pausedAt_ : now) - baseTick_; }
  void Rebase(Ticks now, Ticks position);

  Ticks length_ = 0;
  Ticks basePosition_ = 0;  // position at baseTick_
  Ticks baseTick_ = 0;
  Ticks pausedAt_ = 0;
  bool paused_ = false;
  bool loop_ = false;
};

}  // namespace Engine
