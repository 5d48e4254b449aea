/*
 * Applies modScale once, in Start, if the scene controller reports a narrow screen; otherwise the
 * scale stays as it is.
 */
#include "modes/free/BelowThresholdScalerScript.h"

#include "engine/core/GameObject.h"
#include "modes/free/GameControllerScript.h"
#include "modes/free/SceneLinks.h"

namespace Tarnvale::FreeMode {

void BelowThresholdScalerScript::Start() {
  if (SceneLinks::Controller().IsBelow1610Threshold()) transform().localScale = modScale;
}

}  // namespace Tarnvale::FreeMode
