// The audio manager: the music mute flag of the whole run, and the players of the scene
// for callers that do not keep a reference.
#pragma once

namespace Tarnvale {

class SfxPlayerScript;
class VoicePlayerScript;
class MusicPlayerScript;

class AudioManager {
 public:
  // False at start; kept across scene changes, never stored.
  static bool IsMusicMute();

  // The player of the scene; each raises "There is no … in the scene" when there is none.
  static SfxPlayerScript& SfxPlayer();
  static VoicePlayerScript& VoicePlayer();
  static MusicPlayerScript& MusicPlayer();

  // Keeps the flag, then fades the music out and stops it, or starts it again with a
  // fade-in from the start of its clip.
  static void MuteMusic(bool mute);
};

}  // namespace Tarnvale
