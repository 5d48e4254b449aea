/*
 * Keeps the two display values in one resettable state and hands each change to the installed
 * applier, if there is one. The setters store before they apply, so Install can replay whatever
 * was set earlier.
 */
#include "engine/device/DisplaySettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

struct State {
  int sleepTimeout = DisplaySettings::SYSTEM_SETTING;
  int textureLimit = 0;
  std::shared_ptr<DisplaySettings::Applier> applier;
  // Said when the app changes a setting that nothing applies.
  std::shared_ptr<const Log::Once> unapplied = std::make_shared<Log::Once>(
      "No display settings installed: the sleep timeout and the texture limit are not applied.");
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

int DisplaySettings::SleepTimeout() { return S().sleepTimeout; }

void DisplaySettings::SetSleepTimeout(int timeout) {
  S().sleepTimeout = timeout;
  if (S().applier)
    S().applier->ApplySleepTimeout(timeout);
  else
    S().unapplied->Say();
}

int DisplaySettings::TextureLimit() { return S().textureLimit; }

void DisplaySettings::SetTextureLimit(int limit) {
  // What is stored is also what the applier gets: 5 becomes 3 and -1 becomes 0.
  S().textureLimit = std::clamp(limit, 0, 3);
  if (S().applier)
    S().applier->ApplyTextureLimit(S().textureLimit);
  else
    S().unapplied->Say();
}

// A null applier detaches the old one; the values stay and later changes are only stored.
void DisplaySettings::Install(std::shared_ptr<Applier> applier) {
  S().applier = std::move(applier);
  if (S().applier) {
    S().applier->ApplySleepTimeout(S().sleepTimeout);
    S().applier->ApplyTextureLimit(S().textureLimit);
  }
}

}  // namespace Engine
