// The bottom bar's play and stop toggle, as the activities hear it: PlayPuzzle when the
// toggle goes to play in the puzzle, StopPuzzle when it goes back to stop, by the child
// or at the end of a run.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale {

class BottomUiScript {
 public:
  static inline Engine::StaticEvent<> PlayPuzzle;
  static inline Engine::StaticEvent<> StopPuzzle;
};

}  // namespace Tarnvale
