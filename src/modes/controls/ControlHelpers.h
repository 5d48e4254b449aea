// What the mode controls share: the figure each one animates, and the button click of
// the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Figure;
}

namespace Tarnvale::ControlHelpers {

// The figure the scene set in `figure`, else the one on the owner's own object, which is
// then kept in `figure`. Throws std::runtime_error "<role> <name> has no figure." when
// there is neither.
Engine::Figure& BindFigure(const Engine::Component& owner, Engine::Ref<Engine::Figure>& figure, const char* role);

// Starts the scene's button click from the beginning; silent in a scene without one.
void PlayClickSound();

}  // namespace Tarnvale::ControlHelpers
