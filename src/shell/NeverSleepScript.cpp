/*
 * Sets the sleep timeout on creation; the component itself never restores it.
 */
#include "shell/NeverSleepScript.h"

#include "engine/device/DisplaySettings.h"

namespace Tarnvale {

void NeverSleepScript::Awake() { Engine::DisplaySettings::SetSleepTimeout(Engine::DisplaySettings::NEVER_SLEEP); }

}  // namespace Tarnvale
