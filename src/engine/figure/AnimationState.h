// AnimationState: the numbered tracks of one figure instance and the rules by which
// their entries follow each other, mix and report.
//
// - SetAnimation replaces the track's entry at once: the old entry and every entry
//   queued behind it end. The new entry fades in from the old one over its
//   mixDuration (the figure data's mix for the pair, 0 unless the data sets one).
// - AddAnimation queues an entry behind the last one of the track. With a delay of 0 or
//   less it becomes current when that entry reaches its end (a looping entry: the end of
//   the loop it is in at the call), plus the delay, less the mix duration; a delay above
//   0 counts from the start of that entry. On an empty track a delay of 0 or less
//   makes it current at once; a positive delay counts from the call.
// - SetEmptyAnimation fades the track out over `mix`; then the track is empty.
// - A non-looping entry holds its last pose after its end until something replaces it.
// - complete is raised at every loop end, once per update however many loops a long
//   frame spans; an event is raised when the entry's time passes it (last < t <= now),
//   on every loop. Nothing is raised while the state does not advance (time scale 0).
// - An entry that is being faded out after its end still moves but raises nothing.
// - Notifications are queued while the state updates and raised in Apply, after the
//   pose; a call that changes tracks raises its own (the old entry's end, the new
//   entry's start) before it returns, so a start handler added to the entry that
//   SetAnimation returned misses that start. Handlers may change tracks.
//
// Apply starts from the setup pose of parts and slot colours and lays the tracks over
// it in order, each entry weighted by its alpha and mixed from the entry it replaced.
// Slot attachments are not reset: timelines and SetAttachment change them and they
// stay until changed again (Skeleton::SetToSetupPose restores the defaults).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/figure/FigureData.h"
#include "engine/figure/PoseRecipe.h"
#include "engine/figure/Skeleton.h"
#include "engine/figure/TrackEntry.h"

namespace Engine {

class AnimationState {
 public:
  // Times closer than this are the same time: far below a frame, so frames at 60 Hz
  // add up to the key and event times of the data exactly.
  static constexpr double kTimeEpsilon = 1e-5;

  explicit AnimationState(std::shared_ptr<const FigureData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const FigureData& Data() const { return *data_; }

  // Unknown names throw FigureNameError "Animation not found: <name>" and change nothing.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop, double delay = 0);
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, double mix);
  std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, double mix, double delay = 0);
  // Ends the track's entries (current and queued) and empties it at once.
  void ClearTrack(int track);
  void ClearTracks();

  // The track's current entry, or none.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  // Entries waiting on the track, in the order they will play.
  std::vector<std::shared_ptr<TrackEntry>> GetQueued(int track) const;
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances every track by `seconds`; notifications wait for Apply.
  void Update(double seconds);
  // Poses the skeleton (parts, slot colours, attachments, world transforms), then
  // raises the queued notifications. The skeleton works out the parts, colours and
  // world transforms when they are first read (see Skeleton).
  void Apply(Skeleton& skeleton);

  // Raised for every entry, after the entry's own handlers.
  Event<TrackEntry&> start;
  Event<TrackEntry&> complete;
  Event<TrackEntry&> end;
  Event<TrackEntry&, const FigureEvent&> event;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;  // rarely more than one: a vector is the cheapest
    double waited = 0;                               // empty track: time since its first queued entry was added
  };
  enum class NoticeKind { Start, Complete, End, Event };
  struct Notice {
    NoticeKind kind;
    std::shared_ptr<TrackEntry> entry;
    const FigureEvent* event = nullptr;
  };

  Track& GetTrack(int track);
  std::shared_ptr<TrackEntry> Set(int track, const Animation& animation, bool loop, std::optional<double> mix);
  std::shared_ptr<TrackEntry> Add(int track, const Animation& animation, bool loop, double delay,
                                  std::optional<double> mix);
  void MakeCurrent(Track& t, std::shared_ptr<TrackEntry> entry);
  void EndEntry(const std::shared_ptr<TrackEntry>& entry);
  void DropQueue(Track& t);

  void UpdateTrack(Track& t, double delta);
  void UpdateMix(TrackEntry& entry, double delta);
  double StartDelay(TrackEntry& queued) const;
  void QueueWindow(const std::shared_ptr<TrackEntry>& entry, double from, double to);
  void QueueEvents(const std::shared_ptr<TrackEntry>& entry, double lo, bool loClosed, double hi);

  // Writes the layers of the entry's mixing chain into the recipe.
  void AddLayers(const TrackEntry& entry);
  void Queue(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry, const FigureEvent* ev = nullptr);
  void Drain();

  std::shared_ptr<const FigureData> data_;
  std::vector<Track> tracks_;
  std::vector<Notice> notices_;
  bool draining_ = false;
  PoseRecipe recipe_;  // swapped with the skeleton's, so that posing does not allocate
};

}  // namespace Engine
