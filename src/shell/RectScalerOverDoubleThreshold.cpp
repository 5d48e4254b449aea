/*
 * Tests the second threshold first because a screen over 18:9 is also over 16:9: with the
 * defaults, 2400x1080 (about 2.22) gets secondScale.
 */
#include "shell/RectScalerOverDoubleThreshold.h"

#include "engine/core/GameObject.h"
#include "shell/AspectRatio.h"

namespace Tarnvale {

void RectScalerOverDoubleThreshold::Start() {
  float scale = 0;
  if (AspectRatio::IsOver(secondThreshold))
    scale = secondScale;
  else if (AspectRatio::IsOver(firstThreshold))
    scale = firstScale;
  else if (considerBlowThreshold && AspectRatio::IsBelow(belowThreshold))
    scale = belowThresholdScale;
  else
    return;
  transform().localScale = {scale, scale, scale};
}

}  // namespace Tarnvale
