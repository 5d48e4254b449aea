// The bottom bar's notices, as the activities hear them: the stop button of Free Mode,
// the play button of Sequence Mode, the play and stop toggle of Puzzle Mode (by the child
// or at the end of a run) and the moment the wheel should leave.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale {

class BottomUiScript {
 public:
  static inline Engine::StaticEvent<> StopDown;
  static inline Engine::StaticEvent<> PlaySequence;
  static inline Engine::StaticEvent<> PlayPuzzle;
  static inline Engine::StaticEvent<> StopPuzzle;
  static inline Engine::StaticEvent<> WheelDisappear;
};

}  // namespace Tarnvale
