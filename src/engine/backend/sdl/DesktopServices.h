// DesktopServices: what the desktop app puts behind the runtime's device interfaces:
// the progress store as a file in the user's data folder ($XDG_DATA_HOME/tarnvale,
// by default ~/.local/share/tarnvale), owned by one running app at a time (a second
// one shows the progress but saves nothing), the system language from the locale
// environment, the volume service and the asset roots (the committed assets, then the
// ones generated at build time, unless TARNVALE_ASSETS names others; a root that does
// not exist is named in the log).
#pragma once

#include <filesystem>
#include <vector>

namespace Engine::Sdl {

class DesktopServices {
 public:
  static void Install();
  static std::vector<std::filesystem::path> AssetRoots();
};

}  // namespace Engine::Sdl
