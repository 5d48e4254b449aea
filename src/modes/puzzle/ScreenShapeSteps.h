// The screen-shape steps the puzzle's editor and container share: on screens wider than
// the controller's first threshold, and more so beyond its second, they are made
// smaller and moved aside.
#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Component;
}

namespace Tarnvale::PuzzleMode {

class GameControllerScript;

namespace ScreenShapeSteps {

// 0.875 above the second threshold, 0.9 above the first, else 1.
float WideScreenFactor(GameControllerScript& controller);
// Scales the component's UI object by that factor and moves it by the shift of the
// threshold the screen is above; nothing on a screen up to the first.
void ScaleAndShift(Engine::Component& component, Engine::Vec2 secondShift, Engine::Vec2 firstShift);

}  // namespace ScreenShapeSteps
}  // namespace Tarnvale::PuzzleMode
