// The Free Mode scene controller's scene-wide notices: the staged opening of the screen
// begins, and the screen is ready for the action buttons.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale::FreeMode {

class GameControllerScript {
 public:
  static inline Engine::StaticEvent<> StartOpening;
  static inline Engine::StaticEvent<> EnableHFInteraction;
};

}  // namespace Tarnvale::FreeMode
