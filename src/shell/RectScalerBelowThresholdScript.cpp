/*
 * Replaces the local scale on all three axes instead of multiplying it; other screens keep theirs.
 */
#include "shell/RectScalerBelowThresholdScript.h"

#include "engine/core/GameObject.h"
#include "shell/AspectRatio.h"

namespace Tarnvale {

void RectScalerBelowThresholdScript::Start() {
  if (AspectRatio::IsBelow({static_cast<float>(xThreshold), static_cast<float>(yThreshold)}))
    transform().localScale = {scale, scale, scale};
}

}  // namespace Tarnvale
