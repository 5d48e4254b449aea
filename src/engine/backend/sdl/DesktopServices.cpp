#include "engine/backend/sdl/DesktopServices.h"

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/DesktopVolume.h"
#include "engine/backend/sdl/EnvironmentLocale.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorePaths.h"

namespace Engine::Sdl {

std::vector<std::filesystem::path> DesktopServices::AssetRoots() {
  std::vector<std::filesystem::path> roots = Resources::DefaultRoots();
#ifdef TARNVALE_GENERATED_ASSETS_DIR
  // The placeholders made at build time stand behind the committed assets, so real
  // files dropped into assets/ take precedence; a root list from the environment is
  // taken as it stands.
  const char* fromEnvironment = std::getenv("TARNVALE_ASSETS");
  if (!fromEnvironment || !*fromEnvironment) roots.emplace_back(TARNVALE_GENERATED_ASSETS_DIR);
#endif
  return roots;
}

void DesktopServices::Install() {
  Resources::SetRoots(AssetRoots());
  DeviceLocale::Install(std::make_shared<EnvironmentLocale>());
  SystemVolume::Install(std::make_shared<DesktopVolume>());
  try {
    Prefs::Install(std::make_shared<FileStore>(StorePaths::DesktopStoreFile()));
  } catch (const std::exception& e) {
    // Without a home folder the app still runs; progress lasts until it quits.
    Log::Write(std::string("Store: ") + e.what() + "; progress is kept in memory only");
  }
}

}  // namespace Engine::Sdl
