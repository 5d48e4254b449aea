/*
 * Looks up the scene's players through their singletons on each call, throwing for a missing one,
 * and holds the mute flag that the music player reads when it starts.
 */
#include "audio/AudioManager.h"

#include <stdexcept>
#include <string>

#include "audio/MusicPlayerScript.h"
#include "audio/SfxPlayerScript.h"
#include "audio/VoicePlayerScript.h"
#include "engine/core/Statics.h"

namespace Tarnvale {
namespace {

struct State {
  bool musicMute = false;
};
State& S() { return Engine::Statics::Resettable<State>(); }

template <class Player>
Player& Require(const char* role) {
  if (Player* player = Player::Instance()) return *player;
  throw std::runtime_error(std::string("There is no ") + role + " in the scene");
}

}  // namespace

bool AudioManager::IsMusicMute() { return S().musicMute; }

SfxPlayerScript& AudioManager::SfxPlayer() { return Require<SfxPlayerScript>("SfxPlayer"); }
VoicePlayerScript& AudioManager::VoicePlayer() { return Require<VoicePlayerScript>("VoicePlayer"); }
MusicPlayerScript& AudioManager::MusicPlayer() { return Require<MusicPlayerScript>("MusicPlayer"); }

void AudioManager::MuteMusic(bool mute) {
  // Set before the player is looked up, so the flag is kept even when the scene has no music
  // player and the lookup throws.
  S().musicMute = mute;
  MusicPlayerScript& music = MusicPlayer();
  if (mute)
    music.Stop();
  else
    music.Play();
}

}  // namespace Tarnvale
