// HeadlessPlatform: the services of the headless backend, which runs every test: the
// loudspeaker that writes down what was played, the scripted volume service, headset
// bridge and locale (set through Device), a store in memory, the default asset roots, and
// a display that takes the sleep timeout and texture limit without a screen to apply
// them to. It does not sound, so it is a preview run (IsEditor) with the diagnostic lines
// on. Text is laid out with the runtime's own estimate and nothing is drawn.
#pragma once

#include "engine/PlatformServices.h"

namespace Engine::Headless {

// A fresh set, as on a device that was just switched on.
PlatformServices Services();

}  // namespace Engine::Headless
