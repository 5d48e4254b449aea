// What the desktop backend is told of Tarnvale: its name and its title in the user's
// language, the name of its desktop entry and the picture on its window, its data
// folder, where the headset's plug notices go, the scene it starts on, what --help says
// of it and the options only it knows.
#pragma once

#include <string>

#include "engine/backend/sdl/AppSettings.h"

namespace Tarnvale {

// The desktop entry, icon and metainfo are installed under this name.
inline constexpr const char* DESKTOP_ID = "org.tarnvale.Tarnvale";
// The window's picture among the resources (made from the app's icon at build time).
inline constexpr const char* WINDOW_ICON = "icons/window";

// The game's title (text G01) in the current language; empty when the text is missing.
std::string LocalizedTitle();

Engine::Sdl::AppSettings DesktopSettings();

}  // namespace Tarnvale
