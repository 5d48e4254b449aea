// The audio manager: the music mute flag of the whole run, and the players of the scene
// for callers that do not keep a reference.
#pragma once

#include <stdexcept>
#include <string>

namespace Tarnvale {

class SfxPlayerScript;
class VoicePlayerScript;
class MusicPlayerScript;

class AudioManager {
 public:
  // False at start; kept across scene changes, never stored.
  static bool IsMusicMute();

  // The player of the scene; raises "There is no … in the scene" when there is none.
  static SfxPlayerScript& SfxPlayer();
  // The voice and music players are declared here only, so these accessors are
  // templates, instantiated where the player's own header is included.
  template <class Player = VoicePlayerScript>
  static Player& VoicePlayer() {
    return Require<Player>("VoicePlayer");
  }
  template <class Player = MusicPlayerScript>
  static Player& MusicPlayer() {
    return Require<Player>("MusicPlayer");
  }

  // Keeps the flag, then fades the music out and stops it, or starts it again with a
  // fade-in from the start of its clip.
  template <class Player = MusicPlayerScript>
  static void MuteMusic(bool mute) {
    SetMusicMute(mute);
    Player& music = MusicPlayer<Player>();
    if (mute)
      music.Stop();
    else
      music.Play();
  }

 private:
  static void SetMusicMute(bool mute);

  template <class Player>
  static Player& Require(const char* role) {
    if (Player* player = Player::Instance()) return *player;
    throw std::runtime_error(std::string("There is no ") + role + " in the scene");
  }
};

}  // namespace Tarnvale
