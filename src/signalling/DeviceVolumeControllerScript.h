// DeviceVolumeControllerScript: watches the level of the media stream, the stream the
// signals play on, since a low or muted stream does not reach the toy. A muted stream
// reads as 0, so one comparison covers both. The volume service calls back from any
// thread; the callbacks only record the level, and the change is announced through
// VolumeChanged on the next frame, at most once per frame, with the latest level.
//
// Where the platform cannot read the volume at all (a web page), there is nothing to
// watch: the level reads as full, so no check fails on a guess, and nothing is announced.
// The main menu reminds the child to turn the volume up instead.
#pragma once

#include <atomic>

#include "engine/core/Event.h"
#include "engine/device/ListenerHandle.h"
#include "engine/device/SystemVolume.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class DeviceVolumeControllerScript : public AbstractSingletonScript<DeviceVolumeControllerScript> {
 public:
  // Raised on the frame loop with the new level (0 when muted).
  static inline Engine::StaticEvent<float> VolumeChanged;

  // The last known level, 0 to 1; 0 until the first query or report.
  float CurrentVolume() const { return currentVolume.load(); }

  // Reads the level from the volume service (0 when muted) and keeps it. Announces
  // nothing.
  float GetVolumeLevel();
  // False where the platform cannot read the volume.
  static bool CanReadVolume();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  float ReadLevel(const Engine::SystemVolume& service);
  bool IsVolumeMuted(const Engine::SystemVolume& service) const;
  void OnVolumeReport(const Engine::SystemVolume& service, float level, Engine::AudioStream stream);
  void OnMuteReport(const Engine::SystemVolume& service, bool muted, Engine::AudioStream stream);

  const Engine::AudioStream audioStreamToCheck = Engine::AudioStream::Music;
  std::atomic<float> currentVolume{0.0f};
  std::atomic<bool> isVolumeChanged{false};
  Engine::ListenerHandle volumeListener;
  Engine::ListenerHandle muteListener;
};

}  // namespace Tarnvale
