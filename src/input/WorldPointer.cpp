/*
 * Converts a pointer position through whichever camera is main at the moment of the call, so no
 * camera reference can go stale between drags.
 */
#include "input/WorldPointer.h"

#include "engine/core/Object.h"
#include "engine/world/Camera.h"

namespace Tarnvale::WorldPointer {

Engine::Vec3 ToWorld(Engine::Vec2 screenPoint) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) throw Engine::MissingReferenceError("The scene doesn't have a main camera.");
  return camera->ScreenToWorldPoint(Engine::Vec3(screenPoint));
}

}  // namespace Tarnvale::WorldPointer
