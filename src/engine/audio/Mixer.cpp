/*
 * Keeps the one installed mixer and the counter that numbers voices. Install replaces what Current
 * hands out, and a null mixer fills the gap, so callers can use the result of Current without a
 * null check.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

// Where no platform plays sound: every voice is dropped, and the log says so once.
class NullMixer final : public Mixer {
 public:
  void PlayVoice(VoiceId, const VoiceStart&) override { unplayed_.Say(); }
  void StopVoice(VoiceId) override { unplayed_.Say(); }
  void SetVoiceVolume(VoiceId, float) override { unplayed_.Say(); }
  void SetVoiceLoop(VoiceId, bool) override { unplayed_.Say(); }
  void PauseVoice(VoiceId) override { unplayed_.Say(); }
  void ResumeVoice(VoiceId) override { unplayed_.Say(); }
  void SeekVoice(VoiceId, double) override { unplayed_.Say(); }

 private:
  Log::Once unplayed_{"No mixer installed: sounds are not played."};
};

struct State {
  std::shared_ptr<Mixer> current = std::make_shared<NullMixer>();
  // Starts at 1 because SoftwareMixer uses voice 0 to mark a free slot.
  Mixer::VoiceId nextVoice = 1;
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

std::shared_ptr<Mixer> Mixer::Current() { return S().current; }

void Mixer::Install(std::shared_ptr<Mixer> mixer) {
  // The conditional tests the pointer before moving from it.
  S().current = mixer ? std::move(mixer) : std::make_shared<NullMixer>();
}

Mixer::VoiceId Mixer::NextVoiceId() { return S().nextVoice++; }

}  // namespace Engine
