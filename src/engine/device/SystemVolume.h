// SystemVolume: the device's volume service: level (0..1) and mute state of each audio
// stream, and listeners for their changes. A backend answers the queries and reports
// changes through NotifyVolume / NotifyMute, from whatever thread the system uses;
// listeners are called on that thread, so they should only record what they are told.
// Until a platform installs one (see PlatformServices), and after a reset that the
// platform does not outlive, a null service is in place: every stream reads as full and
// not muted, and the log says so once.
#pragma once

#include <functional>
#include <memory>

#include "engine/device/ListenerList.h"

namespace Engine {

// The streams a device mixes separately. Music is the media stream that apps play on.
enum class AudioStream { Music, Ring, Alarm, Notification, System, VoiceCall };

class SystemVolume {
 public:
  using VolumeListener = std::function<void(float level, AudioStream stream)>;
  using MuteListener = std::function<void(bool muted, AudioStream stream)>;

  virtual ~SystemVolume() = default;
  virtual bool IsMuted(AudioStream stream) const = 0;
  virtual float Level(AudioStream stream) const = 0;
  // False where the platform cannot read the device's levels at all (a web page): the
  // levels are then a guess, and no change is ever reported.
  virtual bool CanRead() const { return true; }

  ListenerHandle AddVolumeListener(VolumeListener listener) { return volumeListeners_.Add(std::move(listener)); }
  ListenerHandle AddMuteListener(MuteListener listener) { return muteListeners_.Add(std::move(listener)); }
  std::size_t ListenerCount() const { return volumeListeners_.Count() + muteListeners_.Count(); }

  static SystemVolume& Current();
  static void Install(std::shared_ptr<SystemVolume> service);

 protected:
  void NotifyVolume(float level, AudioStream stream) { volumeListeners_.Notify(level, stream); }
  void NotifyMute(bool muted, AudioStream stream) { muteListeners_.Notify(muted, stream); }

 private:
  ListenerList<float, AudioStream> volumeListeners_;
  ListenerList<bool, AudioStream> muteListeners_;
};

}  // namespace Engine
