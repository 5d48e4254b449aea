// The Free Mode instruction line's notice: the loading indicator, the buttons and the
// controls of the screen may appear.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale::FreeMode {

class LineScript {
 public:
  static inline Engine::StaticEvent<> LoadingAppear;
};

}  // namespace Tarnvale::FreeMode
