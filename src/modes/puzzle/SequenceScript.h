// The puzzle program editor: the blocks of the program in order, and its notices to the
// rest of the scene. A block entering the program or taken out of it is announced with
// the block, once the program has counted it. Play hands the program to the ground with
// ExecuteSequence: the block types in program order.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale::PuzzleMode {

class ActionScript;

class SequenceScript : public AbstractSingletonScript<SequenceScript> {
 public:
  static inline Engine::StaticEvent<ActionScript*> ActionAdded;
  static inline Engine::StaticEvent<ActionScript*> ActionRemoved;
  static inline Engine::StaticEvent<const std::vector<PuzzleActionType>&> ExecuteSequence;

  // Blocks in the program.
  int InstructionsCount() const { return instructionsCount; }

 protected:
  int instructionsCount = 0;
};

}  // namespace Tarnvale::PuzzleMode
