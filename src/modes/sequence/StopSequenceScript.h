// The Sequence Mode stop button's notice: the child tapped it, in whatever look it is.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale::SequenceMode {

class StopSequenceScript {
 public:
  static inline Engine::StaticEvent<> StopButtonClicked;
};

}  // namespace Tarnvale::SequenceMode
