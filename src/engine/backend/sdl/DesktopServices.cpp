#include "engine/backend/sdl/DesktopServices.h"

#include <memory>
#include <string>

#include "engine/backend/sdl/DesktopBridge.h"
#include "engine/backend/sdl/DesktopVolume.h"
#include "engine/backend/sdl/EnvironmentLocale.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorePaths.h"

namespace Engine::Sdl {

std::vector<std::filesystem::path> DesktopServices::AssetRoots() {
  // The committed assets, then the placeholders generated at build time, unless the
  // environment names the roots.
  return Resources::DefaultRoots();
}

void DesktopServices::Install(const std::string& dataFolderName, PlatformServices services) {
  services.assetRoots = AssetRoots();
  services.locale = std::make_shared<EnvironmentLocale>();
  services.volume = std::make_shared<DesktopVolume>();
  services.bridge = std::make_shared<DesktopBridge>();
  // The store of an earlier install lets go of the file before the new one takes it.
  Prefs::Install(nullptr);
  try {
    services.store = FileStore::Owned(StorePaths::DesktopStoreFile(dataFolderName));
  } catch (const std::exception& e) {
    // Without a home folder the app still runs; progress lasts until it quits.
    Log::Write(std::string("Store: ") + e.what() + "; progress is kept in memory only");
    services.store = std::make_shared<MemoryStore>();
  }
  InstallPlatform(std::move(services));
  // Said once, at the start: a mistyped root would otherwise only show as one missing
  // resource after another.
  if (const auto missing = Resources::MissingRoots(); !missing.empty()) {
    std::string line = "Assets: roots not found: ";
    for (std::size_t i = 0; i < missing.size(); ++i) line += (i ? ", " : "") + missing[i].string();
    Log::Write(line);
  }
}

}  // namespace Engine::Sdl
