// The Sequence Mode program: the blocks the child has put in the slots, in order, and
// its notices when a block is appended or taken out (before the block is destroyed).
#pragma once

#include "engine/core/Event.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale::SequenceMode {

class ActionScript;

class SequenceScript : public AbstractSingletonScript<SequenceScript> {
 public:
  static inline Engine::StaticEvent<ActionScript*> ActionAdded;
  static inline Engine::StaticEvent<ActionScript*> ActionRemoved;

  // Blocks in the program; already counted when ActionAdded or ActionRemoved is raised.
  int InstructionsCount() const { return instructionsCount; }

 protected:
  int instructionsCount = 0;
};

}  // namespace Tarnvale::SequenceMode
