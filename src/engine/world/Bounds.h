// Bounds: an axis-aligned box in world space, kept as its centre and half size, as
// renderers and colliders report what they cover.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

struct Bounds {
  Vec3 center;
  Vec3 extents;  // half the size on each axis

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2; }

  // Grows the box so that it holds `point`.
  void Encapsulate(Vec3 point) {
    const Vec3 lo = Min(), hi = Max();
    *this = FromMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
                       {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
  }

  bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
