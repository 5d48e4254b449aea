// DesktopVolume: the volume service of the desktop. A desktop gives apps no portable way
// to read the loudspeaker's level, so every stream reads as full and not muted, and no
// change is ever reported: the app never asks the user to turn the volume up here.
#pragma once

#include "engine/device/SystemVolume.h"

namespace Engine::Sdl {

class DesktopVolume final : public SystemVolume {
 public:
  bool IsMuted(AudioStream) const override { return false; }
  float Level(AudioStream) const override { return 1.0f; }
};

}  // namespace Engine::Sdl
