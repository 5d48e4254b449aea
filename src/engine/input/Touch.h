// One finger on the screen in the input state of a frame. Positions are screen pixels,
// y up, origin at the lower-left corner; the delta is the move since the last frame.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
