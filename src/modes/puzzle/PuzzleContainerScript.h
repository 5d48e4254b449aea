// The animated program container of the puzzle scene. Its opening reveals the blocks
// (ActionAppear) and, once it has opened, starts the level (ContainerReady).
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale::PuzzleMode {

class PuzzleContainerScript {
 public:
  static inline Engine::StaticEvent<> ActionAppear;
  static inline Engine::StaticEvent<> ContainerReady;
};

}  // namespace Tarnvale::PuzzleMode
