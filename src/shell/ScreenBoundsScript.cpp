/*
 * Fences in the main camera's view with four box colliders just outside its edges, sized once at
 * start from the camera and screen.
 */
#include "shell/ScreenBoundsScript.h"

#include <stdexcept>

#include "engine/device/Screen.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldTransform.h"

namespace Tarnvale {

void ScreenBoundsScript::Start() {
  if (IsDuplicate()) return;
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) throw std::runtime_error("The scene doesn't have a main camera.");
  Engine::WorldTransform::SetPosition(gameObject(), camera->gameObject().WorldPosition());

  const float h = 2 * camera->orthographicSize;
  // The orthographic size is half the view's height: size 5 at 1920 by 1080 gives 10 by about
  // 17.8.
  const float w = h * static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  const float t = THICKNESS;
  const auto wall = [this](Engine::Vec2 size, Engine::Vec2 offset) {
    auto* c = gameObject().AddComponent<Engine::BoxCollider2D>();
    c->size = size;
    c->offset = offset;
  };
  // Offsets are box centres, hence the half thickness: with w 16 and t 1 the centre is -8.5 and
  // the inner face -8.
  wall({t, h}, {-t / 2 - w / 2, 0});  // left
  wall({t, h}, {w / 2 + t / 2, 0});   // right
  wall({w, t}, {0, h / 2 + t / 2});   // top
  wall({w, t}, {0, -t / 2 - h / 2});  // bottom
}

}  // namespace Tarnvale
