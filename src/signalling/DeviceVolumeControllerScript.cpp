#include "signalling/DeviceVolumeControllerScript.h"

namespace Tarnvale {

using Engine::AudioStream;
using Engine::SystemVolume;

float DeviceVolumeControllerScript::GetVolumeLevel() { return ReadLevel(SystemVolume::Current()); }

bool DeviceVolumeControllerScript::CanReadVolume() { return SystemVolume::Current().CanRead(); }

float DeviceVolumeControllerScript::ReadLevel(const SystemVolume& service) {
  float level = 1.0f;
  if (service.CanRead()) level = IsVolumeMuted(service) ? 0.0f : service.Level(audioStreamToCheck);
  currentVolume.store(level);
  return level;
}

bool DeviceVolumeControllerScript::IsVolumeMuted(const SystemVolume& service) const {
  return service.IsMuted(audioStreamToCheck);
}

void DeviceVolumeControllerScript::Start() {
  if (IsDuplicate()) return;
  // The callbacks ask the service that calls them, not whichever one is installed
  // by the time they run.
  SystemVolume& service = SystemVolume::Current();
  if (!service.CanRead()) return;
  volumeListener = service.AddVolumeListener(
      [this, &service](float level, AudioStream stream) { OnVolumeReport(service, level, stream); });
  muteListener = service.AddMuteListener(
      [this, &service](bool muted, AudioStream stream) { OnMuteReport(service, muted, stream); });
}

void DeviceVolumeControllerScript::OnVolumeReport(const SystemVolume& service, float level, AudioStream stream) {
  if (stream != audioStreamToCheck) return;
  currentVolume.store(IsVolumeMuted(service) ? 0.0f : level);
  isVolumeChanged.store(true);
}

void DeviceVolumeControllerScript::OnMuteReport(const SystemVolume& service, bool muted, AudioStream stream) {
  if (stream != audioStreamToCheck) return;
  if (muted)
    currentVolume.store(0.0f);
  else
    ReadLevel(service);
  isVolumeChanged.store(true);
}

void DeviceVolumeControllerScript::Update() {
  if (isVolumeChanged.exchange(false)) VolumeChanged.Raise(currentVolume.load());
}

void DeviceVolumeControllerScript::OnDestroy() {
  // The callbacks hold this monitor; once removed they are not running and never run
  // again, so the service outliving the scene cannot call into a destroyed monitor.
  volumeListener.Remove();
  muteListener.Remove();
}

}  // namespace Tarnvale
