// F(n): the clock ticks of n frames of the headless harness, for times exact to the frame.
#pragma once

#include "engine/backend/headless/Harness.h"
#include "engine/core/Time.h"

namespace TestSupport {

constexpr Engine::Ticks F(int frames) { return frames * Engine::Headless::Harness::kFrameTicks; }

}  // namespace TestSupport
