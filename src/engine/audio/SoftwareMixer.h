// SoftwareMixer: mixes voices into an interleaved buffer (float or 16-bit) at the
// device's rate and channel count, for a backend's audio callback. Each voice is
// resampled linearly from its clip's rate, scaled by its volume and summed; the sum is
// clipped to full scale. A stop cuts the voice off at the next buffer.
//
// Threads: the Mixer calls come from the frame loop and only push commands into a
// lock-free queue; Render runs on the audio thread, applies the commands that arrived
// and mixes, so the callback never waits for the frame loop, and never allocates or
// frees. Clips stay alive on the frame side until the audio thread reports that it is
// done with them; Collect (also called by every command) releases them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SpscQueue.h"

namespace Engine {

class SoftwareMixer : public Mixer {
 public:
  struct Format {
    int sampleRate = 48000;
    int channels = 2;  // 1 or 2
  };

  explicit SoftwareMixer(Format format, std::size_t maxVoices = 32, std::size_t commandCapacity = 1024);

  const Format& OutputFormat() const { return format_; }

  // Frame loop.
  void PlayVoice(VoiceId voice, const VoiceStart& start) override;
  void StopVoice(VoiceId voice) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void SetVoiceLoop(VoiceId voice, bool loop) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void SeekVoice(VoiceId voice, double offset) override;
  // Releases the clips of finished voices and sends commands that found the queue full.
  void Collect();
  // Clips still held for the audio thread.
  std::size_t HeldClips() const { return held_.size(); }

  // Audio thread: fills `frames` frames (frames × channels values).
  void Render(float* out, std::size_t frames);
  void Render(std::int16_t* out, std::size_t frames);

 private:
  enum class Kind : std::uint8_t { Play, Stop, Volume, Loop, Pause, Resume, Seek };
  struct Command {
    Kind kind = Kind::Stop;
    VoiceId voice = 0;
    const AudioClip* clip = nullptr;
    double offset = 0;
    float volume = 1;
    bool loop = false;
  };
  struct Slot {
    VoiceId voice = 0;  // 0: free
    const AudioClip* clip = nullptr;
    double position = 0;  // in clip frames
    double step = 1;      // clip frames per output frame
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool finished = false;  // done, waiting to be reported to the frame side
  };

  void Submit(const Command& command);
  void Apply(const Command& command);
  Slot* FindSlot(VoiceId voice);
  void Finish(Slot& slot);
  void ReportFinished();
  void MixVoice(Slot& slot, float* out, std::size_t frames);

  Format format_;
  // Frame side.
  std::unordered_map<VoiceId, std::shared_ptr<const AudioClip>> held_;
  std::deque<Command> backlog_;
  // Shared.
  SpscQueue<Command> commands_;
  SpscQueue<VoiceId> finished_;
  // Audio side.
  std::vector<Slot> slots_;
  std::vector<float> scratch_;
};

}  // namespace Engine
