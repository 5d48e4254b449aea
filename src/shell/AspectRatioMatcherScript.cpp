/*
 * Chooses one of two extremes, without blending: 1920x1080 equals 16:9 and matches the height (1),
 * 2400x1080 matches the width (0).
 */
#include "shell/AspectRatioMatcherScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/AspectRatio.h"

namespace Tarnvale {

void AspectRatioMatcherScript::Start() {
  auto* scaler = GetComponent<Engine::CanvasScaler>();
  if (!scaler) throw std::runtime_error("Aspect ratio matcher <" + Name() + "> has no canvas scaler.");
  scaler->matchWidthOrHeight = AspectRatio::OfScreen() <= AspectRatio::Of({16, 9}) ? 1.0f : 0.0f;
}

}  // namespace Tarnvale
