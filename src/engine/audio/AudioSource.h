// AudioSource: a component that plays clips. It has one main clip (Play, Stop, Pause,
// UnPause, a playback position) and any number of one-shots on top (PlayOneShot), which
// overlap each other and the main clip and are never cut by a later one-shot; Stop cuts
// everything of the source at once.
//
// The timeline of every voice is kept on the frame clock, so IsPlaying and Time read the
// same on every backend: a non-looping clip stops playing in the first frame at or after
// its end. The source only tells the installed Mixer what to sound.
//
// A source that is disabled or on an inactive object cannot start (it writes a line to
// the log); disabling or destroying it stops it. With play-on-awake set it plays its
// clip whenever it becomes enabled.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PlaybackTimeline.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // A new clip stops the main clip; one-shots play on.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return volume_; }
  // Clamped to 0..1; one-shots keep their own scale of it.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  // True while the main clip or a one-shot sounds; false while paused.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Playback position of the main clip in seconds. A position set while nothing plays is
  // where the next Play starts.
  double Time() const;
  void SetTime(double seconds);

  // Starts the main clip from the beginning (or the position set while it was stopped),
  // cutting the main clip if it was playing; ends a pause.
  void Play();
  // Cuts the main clip and every one-shot at once.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once at volume × volumeScale, over whatever already sounds.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    Mixer::VoiceId id = 0;
    std::shared_ptr<Mixer> mixer;
    PlaybackTimeline timeline;
    float scale = 1;
  };

  bool CanPlay() const;
  Voice StartVoice(const std::shared_ptr<AudioClip>& clip, Ticks position, bool loop, float scale, bool oneShot);
  void Cut(Voice& voice);
  void CutMain();
  void PruneOneShots();
  template <class F>
  void ForEachLiveVoice(F&& fn);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool paused_ = false;
  Ticks pendingPosition_ = 0;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
};

}  // namespace Engine
