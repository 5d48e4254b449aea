#include "audio/SfxPlayerScript.h"

#include <algorithm>

namespace Tarnvale {

void SfxPlayerScript::Play(const std::string& clipName) { PlayOnce(getClip(clipName), RefVolume()); }

void SfxPlayerScript::Play(const std::string& clipName, float volume) {
  PlayOnce(getClip(clipName), std::clamp(volume, 0.f, 1.f));
}

void SfxPlayerScript::PlayOnce(const ClipPtr& clip, float volume) {
  // A one-shot sounds at the output's volume times its own scale; the scale is chosen so
  // that the effect sounds at the asked volume whatever the output is set to.
  auto& out = Output();
  const float outputVolume = out.Volume();
  out.PlayOneShot(clip, outputVolume > 0 ? volume / outputVolume : 0.f);
}

SfxPlayerScript::ClipPtr SfxPlayerScript::getClip(const std::string& clipName) {
  return CachedClip(clipName, resourcesPath + "/" + clipName, "Clip <" + clipName + "> not found.");
}

}  // namespace Tarnvale
