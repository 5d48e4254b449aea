// Where a pointer on the screen lies in the world, as the main camera sees it.
#pragma once

#include "engine/core/Math.h"

namespace Tarnvale::WorldPointer {

// The world point under a screen point (pixels) on the main camera's plane; throws
// Engine::MissingReferenceError when the scene has no main camera.
Engine::Vec3 ToWorld(Engine::Vec2 screenPoint);

}  // namespace Tarnvale::WorldPointer
