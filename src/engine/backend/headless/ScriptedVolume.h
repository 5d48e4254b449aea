// ScriptedVolume: the headless system-volume service. Tests set a stream's level or
// mute state, from the frame loop or from a thread of their own, and each call is one
// report of the service to its listeners, on the calling thread. Every stream starts
// at full level, not muted.
#pragma once

#include "engine/device/AdjustableVolume.h"

namespace Engine::Headless {

class ScriptedVolume final : public AdjustableVolume {};

}  // namespace Engine::Headless
