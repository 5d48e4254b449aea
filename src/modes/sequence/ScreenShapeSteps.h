// The one step the screen-shape components of Sequence Mode share.
#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Component;
}

namespace Tarnvale::SequenceMode::ScreenShapeSteps {

// Adds `offset` to the anchored position of the component's UI object; throws
// std::runtime_error naming the object when it is not one.
void MoveBy(const Engine::Component& component, Engine::Vec2 offset);

}  // namespace Tarnvale::SequenceMode::ScreenShapeSteps
