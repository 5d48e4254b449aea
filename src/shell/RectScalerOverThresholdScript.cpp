/*
 * Sets the local scale outright, discarding its earlier value; with the default threshold,
 * 2400x1080 qualifies and 1920x1080 doesn't.
 */
#include "shell/RectScalerOverThresholdScript.h"

#include "engine/core/GameObject.h"
#include "shell/AspectRatio.h"

namespace Tarnvale {

void RectScalerOverThresholdScript::Start() {
  if (AspectRatio::IsOver({static_cast<float>(xThreshold), static_cast<float>(yThreshold)}))
    transform().localScale = {scale, scale, scale};
}

}  // namespace Tarnvale
