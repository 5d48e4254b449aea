// WorldTransform: where an object's transform places it in the world. Each object turns
// (about the view axis, degrees counter-clockwise), scales and then moves its local
// space into its parent's, up to the scene root. The setters write the local transform
// that gives the asked-for world value under the current parents.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

class WorldTransform {
 public:
  // A point of the object's own space in world space.
  static Vec3 TransformPoint(const GameObject& object, Vec3 local);
  // A world point in the object's own space. An axis scaled to 0 maps to 0.
  static Vec3 InverseTransformPoint(const GameObject& object, Vec3 world);

  // The sum of the object's and its parents' turns, in degrees.
  static float Rotation(const GameObject& object);

  static void SetPosition(GameObject& object, Vec3 world);
  static void SetRotation(GameObject& object, float degrees);
};

}  // namespace Engine
