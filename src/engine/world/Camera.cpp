/*
 * Converts between screen pixels and world units for an orthographic view, and keeps the enabled
 * cameras in order so that the main one can be found. Both conversions share one scale, measured
 * from the screen's height, and ignore the object's rotation.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/device/Screen.h"

namespace Engine {
namespace {

struct State {
  std::vector<Ref<Camera>> enabled;
};

State& S() { return Statics::Resettable<State>(); }

float PixelsPerUnit(const Camera& camera) {
  // A screen 1080 pixels high with orthographicSize 5 shows 10 units, so 108 pixels per unit. A
  // size of zero or less gives 0, which callers must not divide by.
  return camera.orthographicSize > 0 ? static_cast<float>(Screen::Height()) / (2 * camera.orthographicSize) : 0;
}

}  // namespace

Camera* Camera::Main() {
  for (const Ref<Camera>& ref : S().enabled)
    if (Camera* c = ref.Get(); c && c->IsActiveAndEnabled() && c->gameObject().Tag() == MAIN_CAMERA_TAG) return c;
  return nullptr;
}

float Camera::Aspect() const {
  return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) : 0;
}

Vec2 Camera::ViewSize() const { return {2 * orthographicSize * Aspect(), 2 * orthographicSize}; }

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
  const Vec3 eye = gameObject().WorldPosition();
  const float ppu = PixelsPerUnit(*this);
  // Without a usable scale, each screen point falls on the camera's own x and y instead of
  // dividing by zero.
  const float k = ppu > 0 ? 1 / ppu : 0;
  const float halfWidth = static_cast<float>(Screen::Width()) / 2,
              halfHeight = static_cast<float>(Screen::Height()) / 2;
  return {eye.x + (screenPoint.x - halfWidth) * k, eye.y + (screenPoint.y - halfHeight) * k, eye.z + screenPoint.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  const Vec3 eye = gameObject().WorldPosition();
  const float ppu = PixelsPerUnit(*this);
  const float halfWidth = static_cast<float>(Screen::Width()) / 2,
              halfHeight = static_cast<float>(Screen::Height()) / 2;
  return {halfWidth + (worldPoint.x - eye.x) * ppu, halfHeight + (worldPoint.y - eye.y) * ppu, worldPoint.z - eye.z};
}

void Camera::OnEnable() { S().enabled.emplace_back(this); }

void Camera::OnDisable() {
  // Also drops references whose camera no longer exists.
  std::erase_if(S().enabled, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

}  // namespace Engine
