// The Sequence Mode scene controller's scene-wide notices: the opening animations may
// start, and the transfer is over and the toy runs the program on its own.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale::SequenceMode {

class GameControllerScript {
 public:
  static inline Engine::StaticEvent<> StartOpening;
  static inline Engine::StaticEvent<> SequenceIsPlaying;
};

}  // namespace Tarnvale::SequenceMode
