#include "engine/PlatformServices.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Statics.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/SystemVolume.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine {
namespace {

constexpr const char* kRenderHook = "platform";

// The maker lives for the run, as the frame hooks do: a reset must not forget it. A
// reset that no maker outlives takes the render hook away with the other services, so
// that a platform's drawing is never called once the platform is gone.
std::function<PlatformServices()>& Kept() {
  static std::function<PlatformServices()> make = [] {
    Statics::AfterReset([] {
      if (Kept())
        InstallPlatform(Kept()());
      else
        Application::RemoveHook(Phase::Render, kRenderHook);
    });
    return std::function<PlatformServices()>();
  }();
  return make;
}

}  // namespace

std::vector<std::string> PlatformServices::Missing() const {
  std::vector<std::string> missing;
  auto check = [&](bool given, const char* name) {
    if (!given) missing.emplace_back(name);
  };
  check(mixer != nullptr, "mixer");
  check(volume != nullptr, "volume");
  check(bridge != nullptr, "bridge");
  check(locale != nullptr, "locale");
  check(store != nullptr, "store");
  check(!assetRoots.empty(), "assetRoots");
  check(display != nullptr, "display");
  check(textMeasurer != nullptr, "textMeasurer");
  check(static_cast<bool>(render), "render");
  return missing;
}

void InstallPlatform(PlatformServices services) {
  Kept();  // registers the reset step that takes these services away again
  InstallRuntime();
  Platform::Configure(services.flags);
  Mixer::Install(std::move(services.mixer));
  SystemVolume::Install(std::move(services.volume));
  PlatformBridge::Install(std::move(services.bridge));
  DeviceLocale::Install(std::move(services.locale));
  Prefs::Install(std::move(services.store));
  Resources::SetRoots(services.assetRoots.empty() ? Resources::DefaultRoots() : std::move(services.assetRoots));
  DisplaySettings::Install(std::move(services.display));
  TextMeasurer::Use(std::move(services.textMeasurer));
  if (services.render)
    Application::SetHook(Phase::Render, kRenderHook, std::move(services.render));
  else
    Application::RemoveHook(Phase::Render, kRenderHook);
}

std::function<PlatformServices()> KeepPlatformInstalled(std::function<PlatformServices()> make) {
  return std::exchange(Kept(), std::move(make));
}

}  // namespace Engine
