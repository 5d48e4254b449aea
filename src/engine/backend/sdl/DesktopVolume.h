// DesktopVolume: the volume service of the desktop. Where the sound server is followed
// (SoundServerMonitor), Follow hands it the default output's volume and mute state,
// which the app reads as the media stream's (the stream its signals play on); every
// other stream reads full. Without a server every stream reads as full and not muted,
// and nothing changes unless the level is set on purpose (the development keys).
#pragma once

#include "engine/device/AdjustableVolume.h"

namespace Engine::Sdl {

class DesktopVolume final : public AdjustableVolume {
 public:
  // Any thread. Reports to the listeners only what differs from what they last heard:
  // the level first, then the mute state, so that a listener hearing "unmuted" reads the
  // new level.
  void Follow(float level, bool muted);
};

}  // namespace Engine::Sdl
