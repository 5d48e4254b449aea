/*
 * Lets the scene's controller classify the screen and applies at most one vertical shift: the
 * wide-screen step needs no flag, while the narrow-screen step depends on applyScaleCorrection.
 */
#include "modes/sequence/ThresholdBottomMoverScript.h"

#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SceneLinks.h"
#include "modes/sequence/ScreenShapeSteps.h"

namespace Tarnvale::SequenceMode {

void ThresholdBottomMoverScript::Start() {
  GameControllerScript& controller = SceneLinks::Controller();
  if (controller.IsAboveFirstThreshold())
    ScreenShapeSteps::MoveBy(*this, {0, GameControllerScript::Y_BOTTOM_SHIFT_OVER_19_9});
  else if (applyScaleCorrection && controller.IsBelowSecondThreshold())
    ScreenShapeSteps::MoveBy(*this, {0, yCorrection});
}

}  // namespace Tarnvale::SequenceMode
