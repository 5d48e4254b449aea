// The background drawing's notice: in Free Mode its opening has reached the moment the
// instruction line and the meter appear.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale {

class BackgroundDrawingScript {
 public:
  static inline Engine::StaticEvent<> AppearFree;
};

}  // namespace Tarnvale
