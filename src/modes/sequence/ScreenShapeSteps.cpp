/*
 * Shifts a UI object from where it already stands, so calls add up (an offset of {0, 10} applied
 * twice moves it by 20), and throws before moving anything without a RectTransform.
 */
#include "modes/sequence/ScreenShapeSteps.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarnvale::SequenceMode::ScreenShapeSteps {

void MoveBy(const Engine::Component& component, Engine::Vec2 offset) {
  auto* rect = component.GetComponent<Engine::RectTransform>();
  if (!rect) throw std::runtime_error("Screen-shape rule <" + component.Name() + "> must be on a UI object.");
  rect->anchoredPosition = rect->anchoredPosition + offset;
}

}  // namespace Tarnvale::SequenceMode::ScreenShapeSteps
