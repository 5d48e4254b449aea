#include "audio/AudioManager.h"

#include "audio/SfxPlayerScript.h"
#include "engine/core/Statics.h"

namespace Tarnvale {
namespace {
struct State {
  bool musicMute = false;
};
State& S() {
  static State s = [] {
    Engine::Statics::OnReset([] { S() = State{}; });
    return State{};
  }();
  return s;
}
}  // namespace

bool AudioManager::IsMusicMute() { return S().musicMute; }

void AudioManager::SetMusicMute(bool mute) { S().musicMute = mute; }

SfxPlayerScript& AudioManager::SfxPlayer() { return Require<SfxPlayerScript>("SfxPlayer"); }

}  // namespace Tarnvale
