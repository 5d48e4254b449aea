// TrackEntry: one animation set or queued on a track of an AnimationState. The state
// hands it out as a shared pointer, so a handle stays safe after the entry has ended:
// it reads as ended and writing to it changes nothing on screen.
//
// Times are in seconds on the entry's own clock (trackTime counts from the moment the
// entry became current and runs at timeScale). A queued entry becomes current when
// the entry before it reaches `delay` on that entry's clock. Callbacks (start,
// complete at every loop end, end, event) are raised after the update that caused
// them, once the state is consistent; an entry raises nothing after its end.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/figure/Animation.h"

namespace Engine {

class TrackEntry {
 public:
  const Animation& animation;
  bool loop = false;
  double trackTime = 0;
  // When to become current, on the previous entry's clock (see AnimationState).
  double delay = 0;
  float timeScale = 1;
  // Weight of this entry over the pose below its track (lower tracks, or the setup pose).
  float alpha = 1;
  // Seconds over which this entry fades in from the entry it replaced.
  double mixDuration = 0;

  Event<TrackEntry&> start;
  Event<TrackEntry&> complete;
  Event<TrackEntry&> end;
  Event<TrackEntry&, const FigureEvent&> event;

  TrackEntry(const TrackEntry&) = delete;
  TrackEntry& operator=(const TrackEntry&) = delete;

  int TrackIndex() const { return track_; }
  const std::string& AnimationName() const { return animation.name; }
  bool IsEmptyAnimation() const { return &animation == &Animation::Empty(); }
  // Time within the animation: wrapped for a looping entry, held at the end otherwise.
  double AnimationTime() const;
  // The same for an entry of `animation` with these settings.
  static double AnimationTimeAt(const Animation& animation, bool loop, double trackTime);
  // Seconds of the fade-in done so far.
  double MixTime() const { return mixTime_; }
  // The entry this one is fading in from, while that fade lasts.
  const TrackEntry* MixingFrom() const { return from_.get(); }
  bool HasEnded() const { return ended_; }

 private:
  friend class AnimationState;
  TrackEntry(const Animation& anim, int track, bool loops);

  int track_;
  double mixTime_ = 0;
  bool ended_ = false;
  bool firstWindow_ = true;  // its first advance also fires what lies exactly at its start time
  bool autoDelay_ = false;   // queued with delay <= 0: the start follows mixDuration
  double delayBase_ = 0;     // that start before the mix is taken off
  double computedDelay_ = 0;
  std::shared_ptr<TrackEntry> from_;
  bool swapsAttachments_;  // its animation has attachment timelines

  // The loop that `time` falls in, floor((time + kTimeEpsilon) / duration), for a
  // looping entry. Every frame asks it a few times, for times in the same loop as the
  // frame before, so the last answer is kept with the span of times it holds for.
  double LoopAt(double time) const;
  mutable double loopFrom_ = std::numeric_limits<double>::infinity();
  mutable double loopBelow_ = 0;
  mutable double loopIndex_ = 0;
};

}  // namespace Engine
