/*
 * Finds a voice line by name, in clipDict first and then in the resources under uniformPath.
 */
#include "audio/VoicePlayerScript.h"

#include <stdexcept>

#include "shell/LocalizationManager.h"

namespace Tarnvale {

VoicePlayerScript::ClipPtr VoicePlayerScript::getClip(const std::string& clipName) {
  if (auto it = clipDict.find(clipName); it != clipDict.end()) return it->second;
  const std::string path = uniformPath + "/" + clipName;
  ClipPtr clip = localize ? LocalizationManager::LoadResource<Engine::AudioClip>(path)
                          : Engine::Resources::Load<Engine::AudioClip>(path);
  if (!clip) throw std::runtime_error("Voice <" + clipName + "> not found.");
  // Reached only with a loaded clip, so a line that failed is looked up afresh next time.
  clipDict.emplace(clipName, clip);
  return clip;
}

}  // namespace Tarnvale
