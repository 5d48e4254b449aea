/*
 * Uses the shorter side, so the result is the same in either orientation: 1920x1080 gives 1080 and
 * therefore limit 1.
 */
#include "shell/QualitySettingsScript.h"

#include <algorithm>

#include "engine/device/DisplaySettings.h"
#include "engine/device/Screen.h"

namespace Tarnvale {

void QualitySettingsScript::Awake() {
  const int width = std::min(Engine::Screen::Width(), Engine::Screen::Height());
  if (width < QUARTER_SIZE_BELOW)
    Engine::DisplaySettings::SetTextureLimit(2);
  else if (width < HALF_SIZE_BELOW)
    Engine::DisplaySettings::SetTextureLimit(1);
}

}  // namespace Tarnvale
