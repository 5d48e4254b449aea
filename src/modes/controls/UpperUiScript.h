// The top bar's notice: the tutorial button was clicked.
#pragma once

#include "engine/core/Event.h"

namespace Tarnvale {

class UpperUiScript {
 public:
  static inline Engine::StaticEvent<> PopupButtonClicked;
};

}  // namespace Tarnvale
