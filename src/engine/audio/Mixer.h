// Mixer: where audio sources send their voices. A voice is one playing of one clip;
// sources number their voices and tell the mixer to start, stop, pause, resume, seek
// and change the volume or looping of each. The frame side keeps the timeline (see
// PlaybackTimeline), so a mixer only has to sound what it is told: the desktop mixes in
// its audio callback, the headless loudspeaker writes down what was played.
//
// One mixer is installed at a time, by the platform (see PlatformServices). Until one is,
// and after a reset that the platform does not outlive, a null mixer is in place: it
// plays nothing and says so in the log once.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

class Mixer {
 public:
  using VoiceId = std::uint32_t;

  struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    double offset = 0;  // seconds into the clip
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
  };

  virtual ~Mixer() = default;

  // All of these are called from the frame loop only.
  virtual void PlayVoice(VoiceId voice, const VoiceStart& start) = 0;
  // Cuts the voice off at once; a voice that has already ended is left alone.
  virtual void StopVoice(VoiceId voice) = 0;
  virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void SetVoiceLoop(VoiceId voice, bool loop) = 0;
  virtual void PauseVoice(VoiceId voice) = 0;
  virtual void ResumeVoice(VoiceId voice) = 0;
  virtual void SeekVoice(VoiceId voice, double offset) = 0;

  static std::shared_ptr<Mixer> Current();
  static void Install(std::shared_ptr<Mixer> mixer);
  // A fresh voice number, never reused within a run.
  static VoiceId NextVoiceId();
};

}  // namespace Engine
