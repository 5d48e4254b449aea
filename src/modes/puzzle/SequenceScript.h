// The puzzle program editor's notices to the rest of the scene. Play hands the program
// to the ground with ExecuteSequence: the block types in program order.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "modes/puzzle/PuzzleActionType.h"

namespace Tarnvale::PuzzleMode {

class SequenceScript {
 public:
  static inline Engine::StaticEvent<const std::vector<PuzzleActionType>&> ExecuteSequence;
};

}  // namespace Tarnvale::PuzzleMode
