// DesktopVolume: the volume service of the desktop. A desktop gives apps no portable way
// to read the loudspeaker's level, so every stream reads as full and not muted and the
// system reports no change: the app never asks the user to turn the volume up here
// unless the level is lowered on purpose (the development keys of the demo scenes).
#pragma once

#include "engine/device/AdjustableVolume.h"

namespace Engine::Sdl {

class DesktopVolume final : public AdjustableVolume {};

}  // namespace Engine::Sdl
