/*
 * Shifts the element by a fixed vertical step when the controller reports a screen above the first
 * threshold, and otherwise leaves it alone.
 */
#include "modes/sequence/ThresholdTopMoverScript.h"

#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SceneLinks.h"
#include "modes/sequence/ScreenShapeSteps.h"

namespace Tarnvale::SequenceMode {

void ThresholdTopMoverScript::Start() {
  if (SceneLinks::Controller().IsAboveFirstThreshold())
    ScreenShapeSteps::MoveBy(*this, {0, GameControllerScript::Y_TOP_SHIFT_OVER_19_9});
}

}  // namespace Tarnvale::SequenceMode
