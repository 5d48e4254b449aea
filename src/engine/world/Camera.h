// Camera: the orthographic view of the world. It stands at its object's world position
// and looks along +z, upright; the screen shows `orthographicSize` world units above and
// below its centre, and as much to each side as the screen's shape gives. Only what lies
// between the near and far planes (distances in front of it) is seen and hit.
//
// Screen points are pixels, y up, origin at the lower-left corner; the z of a screen
// point is its distance in front of the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Camera : public Component {
 public:
  static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // The first enabled camera, in the order they were enabled, whose object is tagged
  // MAIN_CAMERA_TAG; none when there is none.
  static Camera* Main();

  float Aspect() const;   // screen width over height
  Vec2 ViewSize() const;  // visible width and height in world units

  Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
