// What the desktop backend is told of Tarnvale: its name, its data folder, the scene it
// starts on, what --help says of it and the options only it knows.
#pragma once

#include "engine/backend/sdl/AppSettings.h"

namespace Tarnvale {

Engine::Sdl::AppSettings DesktopSettings();

}  // namespace Tarnvale
