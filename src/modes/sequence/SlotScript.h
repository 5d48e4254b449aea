// The Sequence Mode slot display's notice: its appearance has reached the moment the
// palette blocks and the category tabs come in.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale::SequenceMode {

class SlotScript {
 public:
  static inline Engine::StaticEvent<> AppearCategories;
};

}  // namespace Tarnvale::SequenceMode
