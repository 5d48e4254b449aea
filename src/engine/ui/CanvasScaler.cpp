#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  // Blending in log space keeps the scale a geometric mean of the two ratios, so a
  // canvas matched half-way grows the same for a wider screen as it shrinks for a
  // narrower one.
  const float t = std::clamp(match, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(Lerp(logWidth, logHeight, t));
}

float CanvasScaler::ExpandedScaleFactorFor(Vec2 screen, Vec2 reference) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  if (screenMatchMode == ScreenMatchMode::Expand) return ExpandedScaleFactorFor(screen, referenceResolution);
  return ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
}

}  // namespace Engine
