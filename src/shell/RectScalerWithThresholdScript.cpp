/*
 * With the default 16:9, ratios between about 1.768 and 1.788 take neither branch; 1920x1200 (1.6)
 * gets scaleBelow and 2400x1080 gets scaleOver.
 */
#include "shell/RectScalerWithThresholdScript.h"

#include "engine/core/GameObject.h"
#include "shell/AspectRatio.h"

namespace Tarnvale {

void RectScalerWithThresholdScript::Start() {
  const Engine::Vec2 threshold{static_cast<float>(xThreshold), static_cast<float>(yThreshold)};
  if (AspectRatio::IsOver(threshold))
    transform().localScale = {scaleOver, scaleOver, scaleOver};
  else if (AspectRatio::IsBelow(threshold))
    transform().localScale = {scaleBelow, scaleBelow, scaleBelow};
}

}  // namespace Tarnvale
