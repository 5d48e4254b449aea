/*
 * Builds a full set of services for the headless backend. The objects are made anew on every call,
 * so recorded sounds, bridge references, stored values and scripted settings do not carry over
 * from one set to the next.
 */
#include "engine/backend/headless/HeadlessPlatform.h"

#include <memory>

#include "engine/backend/headless/Loudspeaker.h"
#include "engine/backend/headless/ScriptedBridge.h"
#include "engine/backend/headless/ScriptedLocale.h"
#include "engine/backend/headless/ScriptedVolume.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryStore.h"

namespace Engine::Headless {
namespace {

// No screen: DisplaySettings keeps the values, which is where tests read them.
class ScreenlessDisplay final : public DisplaySettings::Applier {
 public:
  void ApplySleepTimeout(int) override {}
  void ApplyTextureLimit(int) override {}
};

}  // namespace

// The set is handed over whole and nothing here keeps a pointer to it; Loudspeaker::Current, for
// one, finds its object again through the installed mixer.
PlatformServices Services() {
  return PlatformServices{
      .flags = Platform::Flags{.mobile = false, .editor = true, .development = true},
      .mixer = std::make_shared<Loudspeaker>(),
      .volume = std::make_shared<ScriptedVolume>(),
      .bridge = std::make_shared<ScriptedBridge>(),
      .locale = std::make_shared<ScriptedLocale>(),
      .store = std::make_shared<MemoryStore>(),
      .assetRoots = Resources::DefaultRoots(),
      .display = std::make_shared<ScreenlessDisplay>(),
      .textMeasurer = nullptr,
      .render = nullptr,
  };
}

}  // namespace Engine::Headless
