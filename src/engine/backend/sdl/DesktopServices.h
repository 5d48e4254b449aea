// DesktopServices: what the desktop puts behind the runtime's device interfaces: the
// progress store as a file in the app's folder of the user's data folder
// ($XDG_DATA_HOME/<folder>, by default ~/.local/share/<folder>), owned by one running app
// at a time (a second one shows the progress but saves nothing), the system language
// from the locale environment, the volume service, the headset bridge (which reads no
// headphones) and the asset roots (the committed assets, then the ones generated at
// build time, unless TARNVALE_ASSETS names others; a root that does not exist is named in
// the log).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/PlatformServices.h"

namespace Engine::Sdl {

class DesktopServices {
 public:
  // Installs the platform whole: `services` as the caller has them (the desktop app: its
  // mixer, text measurer, flags and drawing) with the desktop's own added. The store is
  // in the data folder called `dataFolderName`; without a usable one, progress is kept
  // in memory and the log says why.
  static void Install(const std::string& dataFolderName, PlatformServices services = {});
  static std::vector<std::filesystem::path> AssetRoots();
};

}  // namespace Engine::Sdl
