// The sound-effect player: short clips from the "sfx" resources, loaded on first use and
// kept. Effects played by name overlap: a new one never cuts off those still sounding.
#pragma once

#include <string>

#include "signalling/NoDictPlayerScript.h"

namespace Tarnvale {

class SfxPlayerScript : public NoDictPlayerScript<SfxPlayerScript> {
 public:
  using NoDictPlayerScript::Play;

  // The resource folder of the effect clips.
  std::string resourcesPath = "sfx";

  // Plays the effect once at the reference volume / at `volume`, over whatever the
  // output is playing.
  void Play(const std::string& clipName) override;
  void Play(const std::string& clipName, float volume) override;

  ClipPtr getClip(const std::string& clipName) override;

 private:
  void PlayOnce(const ClipPtr& clip, float volume);
};

}  // namespace Tarnvale
