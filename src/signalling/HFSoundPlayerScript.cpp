#include "signalling/HFSoundPlayerScript.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace Tarnvale {

void HFSoundPlayerScript::Play(const std::string& hfCode) { Send(hfCode, RefVolume()); }

void HFSoundPlayerScript::Play(const std::string& hfCode, float volume) { Send(hfCode, volume); }

void HFSoundPlayerScript::Send(const std::string& hfCode, float volume) {
  const std::string clipName = HF_PREFIX + hfCode;
  const std::string line = clipName + " (" + GetCommandDebugNameFromCode(hfCode) + ")";
  if (!Engine::Platform::IsMobile()) {
    Engine::Log::Write("Playing HF (editor): " + line);
    return;
  }
  auto& out = Output();
  // Cut off the signal still sounding before anything can fail, so a missing clip
  // leaves the toy silent rather than finishing the previous command.
  out.Stop();
  Engine::Log::Write("Playing HF: " + line);
  const ClipPtr clip = getClip(clipName);
  out.SetClip(clip);
  out.SetVolume(volume);
  out.Play();
  SignalStarted.Raise(clip->Length());
}

HFSoundPlayerScript::ClipPtr HFSoundPlayerScript::getClip(const std::string& clipName) {
  return CachedClip(clipName, resourcesPath + "/" + clipName, "HF Sound <" + clipName + "> not found.");
}

}  // namespace Tarnvale
