/*
 * Advances the entries of each track, hands over to queued ones and records what happened as
 * notices. Update only moves time and fills notices_; Apply turns the current entries, and those
 * still fading behind them, into a pose recipe and then drains the notices. Calls that start or
 * end an entry at once also go through Drain before they return. A replaced entry hangs from its
 * successor through from_, a chain that UpdateMix advances and AddLayers walks.
 */
#include "engine/figure/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Lifecycle.h"

namespace Engine {
namespace {

constexpr double kEps = AnimationState::kTimeEpsilon;

// Frame sums may fall just short of a mark: 0.999995 counts as having reached 1.
bool Reached(double time, double mark) { return time + kEps >= mark; }

// Where the entry after `last` starts when it is queued with a delay of 0: the end of
// `last`, or for a looping entry the end of the loop it is in now.
double CompleteTime(const TrackEntry& last) {
  // With a duration of 1, a looping entry at 2.3 gives 3. A non-looping entry already at 3 gives 3
  // rather than 1, so a follower queued late starts now and not in the past.
  const double duration = last.animation.duration;
  if (duration > kEps) {
    if (last.loop) return duration * (std::floor((last.trackTime + kEps) / duration) + 1);
    return std::max(duration, last.trackTime);
  }
  return last.trackTime;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const FigureData> data) : data_(std::move(data)) {
  if (!data_) throw std::invalid_argument("An animation state needs figure data.");
}

// Creates missing tracks up to the index, so the returned reference holds only until the next call
// that grows tracks_.
AnimationState::Track& AnimationState::GetTrack(int track) {
  if (track < 0) throw std::out_of_range("Track index must not be negative: " + std::to_string(track));
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return tracks_[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
  return Set(track, data_->GetAnimation(animation), loop, std::nullopt);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& animation, bool loop,
                                                         double delay) {
  return Add(track, data_->GetAnimation(animation), loop, delay, std::nullopt);
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, double mix) {
  return Set(track, Animation::Empty(), false, std::max(0.0, mix));
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, double mix, double delay) {
  return Add(track, Animation::Empty(), false, delay, std::max(0.0, mix));
}

// Without a mix, the figure data's value for the pair applies. Notices are queued in the order old
// end, ends of the queued entries, new start.
std::shared_ptr<TrackEntry> AnimationState::Set(int track, const Animation& animation, bool loop,
                                                std::optional<double> mix) {
  Track& t = GetTrack(track);
  std::shared_ptr<TrackEntry> entry(new TrackEntry(animation, track, loop));
  std::shared_ptr<TrackEntry> old = t.current;
  if (old) {
    entry->mixDuration = mix.value_or(data_->Mix(old->animation, animation));
    // An entry that was never shown has nothing to fade from; keep fading what was.
    std::shared_ptr<TrackEntry> from = old->firstWindow_ ? old->from_ : old;
    if (entry->mixDuration > 0) entry->from_ = std::move(from);
    EndEntry(old);
  } else {
    entry->mixDuration = mix.value_or(0);
  }
  DropQueue(t);
  MakeCurrent(t, entry);
  // Comes last because handlers may add tracks and leave t dangling. It also raises notices still
  // pending from an earlier Update.
  Drain();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Add(int track, const Animation& animation, bool loop, double delay,
                                                std::optional<double> mix) {
  Track& t = GetTrack(track);
  std::shared_ptr<TrackEntry> entry(new TrackEntry(animation, track, loop));
  // This may refer into the queue, so it must be read before push_back, which can move the
  // storage.
  const std::shared_ptr<TrackEntry>& last = t.queue.empty() ? t.current : t.queue.back();
  if (!last) {
    entry->mixDuration = mix.value_or(0);
    if (delay <= 0) {
      MakeCurrent(t, entry);
      Drain();
      return entry;
    }
    entry->delay = delay;
    t.waited = 0;
    t.queue.push_back(entry);
    return entry;
  }
  entry->mixDuration = mix.value_or(data_->Mix(last->animation, animation));
  if (delay <= 0) {
    entry->autoDelay_ = true;
    // If the last entry ends at 1, a delay of 0 and a mix of 0.2 give a start at 0.8.
    // computedDelay_ keeps the result so that StartDelay can notice a change made by hand.
    entry->delayBase_ = CompleteTime(*last) + delay;
    entry->delay = entry->computedDelay_ = std::max(0.0, entry->delayBase_ - entry->mixDuration);
  } else {
    entry->delay = delay;
  }
  t.queue.push_back(entry);
  return entry;
}

void AnimationState::MakeCurrent(Track& t, std::shared_ptr<TrackEntry> entry) {
  t.current = std::move(entry);
  t.waited = 0;
  Queue(NoticeKind::Start, t.current);
}

// The flag allows one end notice per entry and also silences the entry in QueueWindow while it
// fades out.
void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
  if (entry->ended_) return;
  entry->ended_ = true;
  Queue(NoticeKind::End, entry);
}

void AnimationState::DropQueue(Track& t) {
  auto queue = std::move(t.queue);
  t.queue.clear();
  for (auto& e : queue) EndEntry(e);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  if (t.current) EndEntry(t.current);
  DropQueue(t);
  t.current.reset();
  t.waited = 0;
  Drain();
}

void AnimationState::ClearTracks() {
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    Track& t = tracks_[i];
    if (t.current) EndEntry(t.current);
    DropQueue(t);
    t.current.reset();
    t.waited = 0;
  }
  // Drained once after the loop, since a handler that adds a track could move tracks_ during the
  // walk.
  Drain();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current;
}

std::vector<std::shared_ptr<TrackEntry>> AnimationState::GetQueued(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return {};
  const auto& q = tracks_[static_cast<std::size_t>(track)].queue;
  return {q.begin(), q.end()};
}

// ---- advancing ----

void AnimationState::Update(double seconds) {
  // Written as a negation so that NaN is turned away too.
  if (!(seconds > 0)) return;
  for (Track& t : tracks_) UpdateTrack(t, seconds);
}

// With a base of 1, raising the mix from 0.2 to 0.5 moves the start from 0.8 to 0.5. Once the
// delay differs from the computed one, autoDelay_ goes off and later mix changes no longer move
// the start.
double AnimationState::StartDelay(TrackEntry& queued) const {
  // A delay written by hand wins; otherwise the start follows the entry's mix duration,
  // which its owner may still change after queueing it.
  if (queued.autoDelay_ && queued.delay == queued.computedDelay_)
    queued.delay = queued.computedDelay_ = std::max(0.0, queued.delayBase_ - queued.mixDuration);
  else
    queued.autoDelay_ = false;
  return queued.delay;
}

// Each pass of the loop plays one entry up to the end of the step or the start of the next entry,
// which then gets the unused time. Every hand-over shortens the queue, so the loop ends however
// long the frame is.
void AnimationState::UpdateTrack(Track& t, double delta) {
  double remaining = delta;
  bool justStarted = false;
  if (!t.current) {
    if (t.queue.empty()) return;
    t.waited += delta;
    const double wait = t.queue.front()->delay;
    if (!Reached(t.waited, wait)) return;
    // A delay of 0.5 with 0.48 waited and a frame of 0.05 leaves 0.03 for the new entry.
    remaining = std::clamp(t.waited - wait, 0.0, delta);
    auto next = std::move(t.queue.front());
    t.queue.erase(t.queue.begin());
    MakeCurrent(t, next);
    justStarted = true;
  }

  // Nothing raises a handler while the tracks update, so plain references to the
  // entries stay good; ownership only moves at a hand-over.
  for (;;) {
    TrackEntry& current = *t.current;
    const double from = current.trackTime;
    const double step = remaining * std::max(0.0f, current.timeScale);  // no running backwards
    const double to = from + step;
    TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front().get();
    const double nextDelay = next ? StartDelay(*next) : 0;
    const bool handOver = next && Reached(to, nextDelay);

    // The window stops at the hand-over, while trackTime below takes the full step because the old
    // entry keeps moving as it fades. A just-started entry gets a window even with no time left,
    // so its events at 0 are raised.
    if (step > 0 || justStarted) QueueWindow(t.current, from, handOver ? std::clamp(nextDelay, from, to) : to);
    current.trackTime = to;
    // After a hand-over mixTime_ already holds the leftover and the old entry has made its full
    // step; updating here would count that time twice.
    if (!justStarted) UpdateMix(current, remaining);
    if (!handOver) break;

    // Converts track time back to seconds: at timeScale 2 with 0.1 remaining, a step from 0.9 to
    // 1.1 past a start at 1 leaves 0.05.
    const double leftover =
        current.timeScale > 0 ? std::clamp((to - nextDelay) / current.timeScale, 0.0, remaining) : 0.0;
    std::shared_ptr<TrackEntry> ended = std::move(t.current);
    std::shared_ptr<TrackEntry> started = std::move(t.queue.front());
    t.queue.erase(t.queue.begin());
    EndEntry(ended);
    if (started->mixDuration > 0)
      started->from_ = std::move(ended);
    else
      started->from_.reset();
    started->mixTime_ = leftover;
    if (started->from_ && Reached(started->mixTime_, started->mixDuration)) started->from_.reset();
    MakeCurrent(t, std::move(started));
    remaining = leftover;
    justStarted = true;
  }

  // An empty animation frees its track only after its fade and its first window, so its complete
  // notice precedes its end.
  const std::shared_ptr<TrackEntry>& current = t.current;
  // Most animations have timelines: that settles the question before the others are asked.
  if (current->animation.timelines.empty() && current->IsEmptyAnimation() && t.queue.empty() && !current->from_ &&
      !current->firstWindow_) {
    EndEntry(current);
    t.current.reset();
  }
}

// Mix time runs in plain seconds, whatever the entry's timeScale. Dropping from_ lets go of the
// whole chain behind it.
void AnimationState::UpdateMix(TrackEntry& entry, double delta) {
  TrackEntry* from = entry.from_.get();
  if (!from) return;
  from->trackTime += delta * from->timeScale;
  UpdateMix(*from, delta);
  entry.mixTime_ += delta;
  if (entry.mixDuration <= 0 || Reached(entry.mixTime_, entry.mixDuration)) entry.from_.reset();
}

void AnimationState::QueueWindow(const std::shared_ptr<TrackEntry>& entry, double from, double to) {
  if (entry->ended_) return;
  const bool first = entry->firstWindow_;
  entry->firstWindow_ = false;
  const double duration = entry->animation.duration;

  if (!entry->loop || duration <= kEps) {
    // At or past its end, with its first window behind it, it has nothing left to raise.
    if (!first && from >= duration) return;
    QueueEvents(entry, from, first, std::min(to, duration));
    // Only the window that crosses the end raises this: with a duration of 1, 0.9 to 1.2 does.
    if (Reached(to, duration) && (first || !Reached(from, duration))) Queue(NoticeKind::Complete, entry);
    return;
  }

  const double fromCycle = entry->LoopAt(from);
  const double toCycle = entry->LoopAt(to);
  const double fromLocal = from - fromCycle * duration;
  const double toLocal = to - toCycle * duration;
  if (toCycle <= fromCycle) {
    QueueEvents(entry, fromLocal, first, toLocal);
    return;
  }
  // With a duration of 1, going from 0.7 to 1.2 raises the events in (0.7, 1], then complete, then
  // those in [0, 0.2]. Going to 2.9 caps the second part at 0.7. A first window already included
  // its start, so there the cap lies two tolerances lower.
  QueueEvents(entry, fromLocal, first, duration);
  Queue(NoticeKind::Complete, entry);
  // The new loop from its start, but each event at most once per update: a frame
  // longer than a loop already raised the events after fromLocal.
  QueueEvents(entry, 0, true, std::min(toLocal, first ? fromLocal - 2 * kEps : fromLocal));
}

// Stopping early relies on the sorted events. An upper bound includes the tolerance and an open
// lower bound begins just beyond it, so adjoining windows neither skip nor repeat an event.
void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& entry, double lo, bool loClosed, double hi) {
  for (const FigureEvent& e : entry->animation.events) {
    const double t = e.time;
    if (t > hi + kEps) break;
    const bool after = loClosed ? t + kEps >= lo : t > lo + kEps;
    if (after) Queue(NoticeKind::Event, entry, &e);
  }
}

// ---- posing ----

void AnimationState::Apply(Skeleton& skeleton) {
  // Channel numbers depend on the figure's parts and slots, so the very same data object is
  // required.
  if (&skeleton.Data() != data_.get()) throw std::invalid_argument("The skeleton belongs to another figure.");
  recipe_.Clear();
  for (const Track& t : tracks_) {
    if (!t.current) continue;
    const TrackEntry& entry = *t.current;
    AddLayers(entry);
    // Attachments are set at once: a later pose may not touch a slot that this one swaps.
    if (entry.alpha > 0 && entry.swapsAttachments_)
      entry.animation.ApplyAttachments(static_cast<float>(entry.AnimationTime()), skeleton);
  }
  skeleton.DeferPose(recipe_);
  Drain();
}

// Recursing first puts the oldest entry of the chain lowest. At mixTime_ 0.05 of a mixDuration of
// 0.2 the mix is 0.25. Times and alpha are copied, so later changes to the entry leave this layer
// as it is.
void AnimationState::AddLayers(const TrackEntry& entry) {
  if (entry.from_) AddLayers(*entry.from_);
  PoseRecipe::Layer layer;
  layer.animation = &entry.animation;
  layer.trackTime = entry.trackTime;
  layer.loop = entry.loop;
  layer.alpha = entry.alpha;
  layer.first = !entry.from_;
  if (entry.from_ && entry.mixDuration > 0)
    layer.mix = static_cast<float>(std::min(1.0, entry.mixTime_ / entry.mixDuration));
  recipe_.Add(layer);
}

// ---- notifications ----

void AnimationState::Queue(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry, const FigureEvent* ev) {
  notices_.push_back({kind, entry, ev});
}

// Handlers may call back into this class. A nested Drain returns at once, so an entry set inside a
// handler has its start raised after that call returns, later in this loop.
void AnimationState::Drain() {
  if (draining_) return;  // the running drain raises what handlers add
  draining_ = true;
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    const Notice n = std::move(notices_[i]);  // handlers may add notices, and the list may move
    TrackEntry& e = *n.entry;
    switch (n.kind) {
      case NoticeKind::Start:
        Lifecycle::Guard([&] { e.start.Raise(e); });
        Lifecycle::Guard([&] { start.Raise(e); });
        break;
      case NoticeKind::Complete:
        Lifecycle::Guard([&] { e.complete.Raise(e); });
        Lifecycle::Guard([&] { complete.Raise(e); });
        break;
      case NoticeKind::End:
        Lifecycle::Guard([&] { e.end.Raise(e); });
        Lifecycle::Guard([&] { end.Raise(e); });
        break;
      case NoticeKind::Event:
        Lifecycle::Guard([&] { e.event.Raise(e, *n.event); });
        Lifecycle::Guard([&] { event.Raise(e, *n.event); });
        break;
    }
  }
  notices_.clear();
  draining_ = false;
}

}  // namespace Engine
