#include "engine/audio/Mixer.h"

#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

struct State {
  std::shared_ptr<Mixer> current = std::make_shared<Headless::Loudspeaker>();
  Mixer::VoiceId nextVoice = 1;
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

std::shared_ptr<Mixer> Mixer::Current() { return S().current; }

void Mixer::Install(std::shared_ptr<Mixer> mixer) {
  S().current = mixer ? std::move(mixer) : std::make_shared<Headless::Loudspeaker>();
}

Mixer::VoiceId Mixer::NextVoiceId() { return S().nextVoice++; }

}  // namespace Engine
