/*
 * Carries points and turns along the chain of parents. Going to world space applies the object's
 * own transform first and the root's last; coming back undoes them from the root down. The setters
 * convert through the parent alone, since the local values are relative to it.
 */
#include "engine/world/WorldTransform.h"

#include <numbers>

#include "engine/core/GameObject.h"

namespace Engine {
namespace {

// Scales, then turns, then moves: with scale (2, 1, 1), a turn of 90 and position (5, 0, 0), the
// point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and lastly (5, 2, 0).
Vec3 Apply(const Transform& t, Vec3 p) {
  const float rad = t.localRotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float x = p.x * t.localScale.x, y = p.y * t.localScale.y;
  return {t.localPosition.x + x * c - y * s, t.localPosition.y + x * s + y * c,
          t.localPosition.z + p.z * t.localScale.z};
}

float Divided(float value, float scale) { return scale == 0 ? 0 : value / scale; }

// Reverses Apply step by step: (5, 2, 0) in the same example moves back to (0, 2, 0), turns back
// to (2, 0, 0) and divides to (1, 0, 0).
Vec3 Unapply(const Transform& t, Vec3 p) {
  const float rad = t.localRotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const Vec3 d = p - t.localPosition;
  const float x = d.x * c + d.y * s, y = -d.x * s + d.y * c;
  return {Divided(x, t.localScale.x), Divided(y, t.localScale.y), Divided(d.z, t.localScale.z)};
}

}  // namespace

Vec3 WorldTransform::TransformPoint(const GameObject& object, Vec3 local) {
  Vec3 p = local;
  for (const GameObject* o = &object; o; o = o->Parent()) p = Apply(o->transform, p);
  return p;
}

Vec3 WorldTransform::InverseTransformPoint(const GameObject& object, Vec3 world) {
  const Vec3 inParent = object.Parent() ? InverseTransformPoint(*object.Parent(), world) : world;
  return Unapply(object.transform, inParent);
}

// The sum is not wrapped: turns of 270 and 180 give 450.
float WorldTransform::Rotation(const GameObject& object) {
  float degrees = 0;
  for (const GameObject* o = &object; o; o = o->Parent()) degrees += o->transform.localRotation;
  return degrees;
}

void WorldTransform::SetPosition(GameObject& object, Vec3 world) {
  object.transform.localPosition = object.Parent() ? InverseTransformPoint(*object.Parent(), world) : world;
}

void WorldTransform::SetRotation(GameObject& object, float degrees) {
  // Under a parent turned by 30, asking for 90 stores 60.
  const float parent = object.Parent() ? Rotation(*object.Parent()) : 0;
  object.transform.localRotation = degrees - parent;
}

}  // namespace Engine
