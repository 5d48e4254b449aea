// PlatformServices: everything a platform gives the runtime layer, in one place, installed
// whole by one call. The headless backend fills it in for tests (a recorded loudspeaker,
// scripted device services, a store in memory) and the desktop from SDL and the system;
// backend/template/ shows what a new platform fills in.
//
// A service left empty is the runtime's null one, never a stand-in from a backend: a null
// service does nothing that could pass for the real thing (no sound, a full volume, an
// unknown language, a bridge that fails, progress kept for the run only) and says in the
// log, once, the first time the app uses it. So a platform that forgot a service shows it
// in its first run instead of quietly behaving like a test.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/device/DisplaySettings.h"

namespace Engine {

class DeviceLocale;
class Mixer;
class PlatformBridge;
class Store;
class SystemVolume;
class TextMeasurer;

// Every member has an initializer, so that a platform names only what it gives.
struct PlatformServices {
  // Whether the app really sounds here, whether this is a preview run, whether the
  // diagnostic lines are wanted.
  Platform::Flags flags{};
  // Plays the sources' voices.
  std::shared_ptr<Mixer> mixer{};
  // The device's volume levels and mute states, with their change reports.
  std::shared_ptr<SystemVolume> volume{};
  // Calls into the platform's own runtime; the app's headset detector goes through it.
  std::shared_ptr<PlatformBridge> bridge{};
  // The system locale, which the app's language comes from.
  std::shared_ptr<DeviceLocale> locale{};
  // What the app keeps between runs.
  std::shared_ptr<Store> store{};
  // Where resources are looked up, in order; none: Resources::DefaultRoots().
  std::vector<std::filesystem::path> assetRoots{};
  // Applies the sleep timeout and the texture limit.
  std::shared_ptr<DisplaySettings::Applier> display{};
  // Measures text for layout; none: the runtime's own fixed-width estimate, which is
  // what the headless backend lays text out with.
  std::shared_ptr<const TextMeasurer> textMeasurer{};
  // The last phase of every frame (Phase::Render): draws what the frame left and shows it.
  std::function<void()> render{};

  // The names of the services left empty ("mixer", "volume", ...), in the order above;
  // the flags always count as given.
  std::vector<std::string> Missing() const;
};

// Wires the runtime's modules into the frame loop (InstallRuntime) and installs every
// service of `services`, in place of all that were installed before: one left empty
// puts the null one back.
void InstallPlatform(PlatformServices services);

// For a platform that outlives resets of the runtime (the test harness, whose tests
// reset the app between the cases of a table): from now on every Application::Reset ends
// by installing a fresh set of services made by `make`, so each reset starts from the
// same new device. None stops it. Returns the maker kept until now (none usually), for
// the caller to put back when it is done.
std::function<PlatformServices()> KeepPlatformInstalled(std::function<PlatformServices()> make);

}  // namespace Engine
