/*
 * Picks a size step from the controller's aspect ratio and applies it to a component.
 */
#include "modes/puzzle/ScreenShapeSteps.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/SceneLinks.h"

namespace Tarnvale::PuzzleMode::ScreenShapeSteps {

float WideScreenFactor(GameControllerScript& controller) {
  // The higher threshold is tested first, since a screen above it is above the lower one too. With
  // the default values 20:9 is about 2.22 and passes both 2.12 and 1.79.
  if (controller.ScreenAr() > controller.SecondThreshold()) return GameControllerScript::SCALING_FACTOR_2;
  if (controller.ScreenAr() > controller.FirstThreshold()) return GameControllerScript::SCALING_FACTOR_1;
  return 1;
}

void ScaleAndShift(Engine::Component& component, Engine::Vec2 secondShift, Engine::Vec2 firstShift) {
  GameControllerScript& controller = SceneLinks::Controller();
  Engine::Vec2 shift;
  if (controller.ScreenAr() > controller.SecondThreshold())
    shift = secondShift;
  else if (controller.ScreenAr() > controller.FirstThreshold())
    shift = firstShift;
  else
    return;
  const float scale = WideScreenFactor(controller);
  // The scale is set but the shift below is added, so a repeated call moves the object further
  // without shrinking it more.
  component.gameObject().transform.localScale = {scale, scale, 1};
  if (auto* rect = component.GetComponent<Engine::RectTransform>())
    rect->anchoredPosition = rect->anchoredPosition + shift;
}

}  // namespace Tarnvale::PuzzleMode::ScreenShapeSteps
