// DesktopServices: what the desktop puts behind the runtime's device interfaces: the
// progress store as a file in the app's folder of the user's data folder
// ($XDG_DATA_HOME/<folder>, by default ~/.local/share/<folder>), owned by one running app
// at a time (a second one shows the progress but saves nothing), the system language
// from the locale environment, the volume service and the headset bridge (both read
// from the sound server's default output where there is a server; without one, a full
// volume and no headphones, and the log says so once) and the asset roots (the
// committed assets, then the ones generated at build time, or the installed ones next
// to an installed app, unless TARNVALE_ASSETS names others; a root that does not exist
// is named in the log).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/PlatformServices.h"
#include "engine/backend/sdl/AppSettings.h"

namespace Engine::Sdl {

class DesktopServices {
 public:
  // Installs the platform whole: `services` as the caller has them (the desktop app: its
  // mixer, text measurer, flags and drawing) with the desktop's own added. The store is
  // in the data folder called `dataFolderName`; without a usable one, progress is kept
  // in memory and the log says why.
  static void Install(const std::string& dataFolderName, PlatformServices services = {});
  // The same for `app`: its data folder, and its title as the sound server's client name
  // and its headset notice target for the plug notices.
  static void Install(const AppSettings& app, PlatformServices services);
  static std::vector<std::filesystem::path> AssetRoots();
};

}  // namespace Engine::Sdl
