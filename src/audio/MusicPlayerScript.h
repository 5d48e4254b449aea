// The background music: every clip of the music folder, loaded when the player is
// created, played looping. Starting, stopping and changing the volume are fades over
// `fadingTime`; a stop lets the fade-out finish before the output is silenced, and a
// cross-fade waits for it before the next clip comes in. The starting music begins on
// the first frame unless the child has muted the music. When the scene is left, the
// music fades out with the scene's transition.
#pragma once

#include <string>

#include "audio/AbstractPlayerScript.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenId.h"

namespace Tarnvale {

class MusicPlayerScript : public AbstractPlayerScript<MusicPlayerScript> {
 public:
  using AbstractPlayerScript::Play;

  // The resource folder of all music clips.
  std::string resourcesPath = "music";
  // The clip started on the first frame; empty for none.
  std::string startingMusic;
  // Seconds of every fade in, out and to a volume.
  float fadingTime = 1;

  // Fades to the new volume, which becomes the reference volume (clamped to 0..1) for
  // later fade-ins.
  void SetVolume(float value) override;

  // Fades out, then silences the output once the fade is over.
  void Stop() override;
  // Starts the clip from its beginning with a fade-in to the reference volume; drops a
  // stop still waiting for its fade-out. Without a clip nothing sounds.
  void Play() override;
  // The same, fading in to `volume`.
  void Play(float volume) override;

  // Starts the clip at once when nothing plays; otherwise fades out what plays and
  // starts the clip, fading in, when that fade is over.
  void CrossFadePlay(const std::string& clipName);
  void CrossFadePlay(const std::string& clipName, float volume);

  // Fades from the current volume up or down by `delta` over `time` seconds.
  void RaiseVolume(float delta, double time);
  void LowerVolume(float delta, double time);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void CrossFade(F play);
  void CancelPlayerTweens();
  void OnSceneExit();

  Engine::TweenId pendingStop_;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
