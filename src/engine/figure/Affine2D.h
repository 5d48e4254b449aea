// A 2D affine transform (a 2x2 matrix and a translation) in the y-up figure space.
// Parts of a figure compose these from the root down; attachments are drawn with them.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace Engine {

struct Affine2D {
  // | a b x |
  // | c d y |
  float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

  // Scale, then rotate counter-clockwise by `degrees`, then translate.
  static Affine2D FromPose(float px, float py, float degrees, float scaleX, float scaleY) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, px, py};
  }

  // This transform applied after `inner`.
  Affine2D operator*(const Affine2D& inner) const {
    return {a * inner.a + b * inner.c, a * inner.b + b * inner.d,     c * inner.a + d * inner.c,
            c * inner.b + d * inner.d, a * inner.x + b * inner.y + x, c * inner.x + d * inner.y + y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
  Vec2 Translation() const { return {x, y}; }
  // Direction of the transformed x axis, in degrees counter-clockwise.
  float RotationDegrees() const { return std::atan2(c, a) * 180.0f / std::numbers::pi_v<float>; }
};

}  // namespace Engine
