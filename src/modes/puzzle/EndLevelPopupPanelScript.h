// The end-of-level popup of the puzzle scene. Its replay button after a lost level goes
// straight to the ground and the shield with ReplayLevel.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale::PuzzleMode {

class EndLevelPopupPanelScript {
 public:
  static inline Engine::StaticEvent<> ReplayLevel;
};

}  // namespace Tarnvale::PuzzleMode
