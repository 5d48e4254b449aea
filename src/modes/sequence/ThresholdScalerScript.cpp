/*
 * Turns the controller's screen-shape tests into one factor and its matching correction, then
 * applies both together.
 */
#include "modes/sequence/ThresholdScalerScript.h"

#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SceneLinks.h"
#include "modes/sequence/ScreenShapeSteps.h"

namespace Tarnvale::SequenceMode {

void ThresholdScalerScript::Start() {
  GameControllerScript& controller = SceneLinks::Controller();
  float scale = 0;
  Engine::Vec2 correction;
  if (controller.IsBelowSecondThreshold()) {
    scale = GameControllerScript::BELOW_1610_SCALE;
    correction = belowSecondThresholdCorrection;
  } else if (controller.IsAboveThirdThreshold() && !controller.IsAboveFourthThreshold()) {
    scale = GameControllerScript::ABOVE_189_SCALE;
    correction = aboveThirdThresholdCorrection;
  } else if (controller.IsAboveFourthThreshold()) {
    scale = GameControllerScript::ABOVE_1959_SCALE;
    correction = aboveFourthThresholdCorrection;
  } else {
    // Between the second and third thresholds the scale and position set in the scene stay
    // untouched.
    return;
  }
  // Overwrites the scene's own scale instead of multiplying it: an element authored at 2 ends at
  // the chosen factor.
  transform().localScale = {scale, scale, scale};
  if (!(correction == Engine::Vec2{})) ScreenShapeSteps::MoveBy(*this, correction);
}

}  // namespace Tarnvale::SequenceMode
