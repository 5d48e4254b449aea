// CanvasScaler: scales a canvas laid out for a reference resolution to the screen by
// matching the screen's width, its height, or a blend of both:
//   scale = 2 ^ lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight)
// so 0 keeps the reference width across the screen, 1 the reference height. Or it
// expands the canvas beyond the reference where the screen's shape differs from it:
//   scale = min(w / refW, h / refH)
// so the whole reference rectangle is always on the screen, with more room along the
// side the screen has to spare.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class CanvasScaler : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1920, 1080};

  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

  Vec2 referenceResolution = kReferenceResolution;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 width .. 1 height; for MatchWidthOrHeight

  float ScaleFactor() const;
  static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
  static float ExpandedScaleFactorFor(Vec2 screen, Vec2 reference);
};

}  // namespace Engine
