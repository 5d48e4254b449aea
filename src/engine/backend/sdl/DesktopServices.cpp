#include "engine/backend/sdl/DesktopServices.h"

#include <memory>
#include <string>

#include "engine/backend/sdl/DesktopBridge.h"
#include "engine/backend/sdl/DesktopVolume.h"
#include "engine/backend/sdl/EnvironmentLocale.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorePaths.h"

namespace Engine::Sdl {

std::vector<std::filesystem::path> DesktopServices::AssetRoots() {
  // The committed assets, then the placeholders generated at build time (or the same
  // two where the app is installed), unless the environment names the roots.
  return Resources::DefaultRoots();
}

void DesktopServices::Install(const std::string& dataFolderName, PlatformServices services) {
  AppSettings app;
  app.dataFolderName = dataFolderName;
  Install(app, std::move(services));
}

void DesktopServices::Install(const AppSettings& app, PlatformServices services) {
  services.assetRoots = AssetRoots();
  services.locale = std::make_shared<EnvironmentLocale>();
  // The bridge of an earlier install stops following the server before the new one
  // connects, so one app is never two clients of it.
  PlatformBridge::Install(nullptr);
  auto volume = std::make_shared<DesktopVolume>();
  auto bridge = std::make_shared<DesktopBridge>();
  std::string soundError;
  const std::string client = app.title.empty() ? std::string("desktop app") : app.title;
  if (bridge->FollowSoundServer(client, volume, {app.headsetNoticeObject, app.headsetNoticeHandler}, soundError))
    Log::Write("Sound server: the headphones and the volume are read from its default output");
  else
    Log::Write("Sound server: none reached (" + soundError + "); this desktop reads no headphones and a full volume");
  services.volume = std::move(volume);
  services.bridge = std::move(bridge);
  // The store of an earlier install lets go of the file before the new one takes it.
  Prefs::Install(nullptr);
  try {
    services.store = FileStore::Owned(StorePaths::DesktopStoreFile(app.dataFolderName));
  } catch (const std::exception& e) {
    // Without a home folder the app still runs; progress lasts until it quits.
    Log::Write(std::string("Store: ") + e.what() + "; progress is kept in memory only");
    services.store = std::make_shared<MemoryStore>();
  }
  InstallPlatform(std::move(services));
  // Where an installed app looks is no longer plain from where it was built.
  if (Platform::IsDevelopmentBuild()) {
    std::string line = "Asset roots: ";
    const auto& roots = Resources::Roots();
    for (std::size_t i = 0; i < roots.size(); ++i) line += (i ? ", " : "") + roots[i].string();
    Log::Write(line);
  }
  // Said once, at the start: a mistyped root would otherwise only show as one missing
  // resource after another.
  if (const auto missing = Resources::MissingRoots(); !missing.empty()) {
    std::string line = "Assets: roots not found: ";
    for (std::size_t i = 0; i < missing.size(); ++i) line += (i ? ", " : "") + missing[i].string();
    Log::Write(line);
  }
}

}  // namespace Engine::Sdl
