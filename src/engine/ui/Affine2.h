// A 2D affine map (rotation, scale, translation) between the local space of a UI
// rectangle and the space of its parent or canvas. Kept apart from the core vector
// types because only the UI layout needs it.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

struct Affine2 {
  // x' = a x + c y + tx,  y' = b x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  // Scale first, then rotate (degrees, counter-clockwise), then translate.
  static Affine2 TranslateRotateScale(Vec2 t, float degrees, Vec2 s) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The map that applies `inner` first, then this one.
  Affine2 operator*(const Affine2& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  // None when the map collapses the plane (a zero scale).
  std::optional<Affine2> Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace Engine
