// Loudspeaker: the headless mixer. It sounds nothing and writes down every voice it was
// told to play: which clip, when it began, when it ended or was cut off, how loud and
// whether it was a one-shot. A toy hears only the loudspeaker, so tests of signals read
// this record. Times are frame-clock ticks.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/PlaybackTimeline.h"
#include "engine/backend/headless/PlayedSound.h"

namespace Engine::Headless {

class Loudspeaker : public Mixer {
 public:
  // The installed mixer; throws when a backend has installed a different one.
  static Loudspeaker& Current();

  void PlayVoice(VoiceId voice, const VoiceStart& start) override;
  void StopVoice(VoiceId voice) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void SetVoiceLoop(VoiceId voice, bool loop) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void SeekVoice(VoiceId voice, double offset) override;

  // Every sound in the order it began.
  const std::vector<PlayedSound>& Sounds() const { return sounds_; }
  std::vector<PlayedSound> SoundsOf(const std::string& clip) const;
  // Sounds begun at or after `since`.
  std::vector<PlayedSound> SoundsSince(Ticks since) const;
  // Clip names audible now (on the frame clock): started, not ended, not paused.
  std::vector<std::string> Sounding() const;
  bool IsSounding(const std::string& clip) const;

 private:
  struct Live {
    std::size_t record;
    PlaybackTimeline timeline;
  };
  Live* Find(VoiceId voice);
  void UpdateEnd(Live& live);

  std::vector<PlayedSound> sounds_;
  std::unordered_map<VoiceId, Live> live_;
};

}  // namespace Engine::Headless
