// What the pointer event system tells a handler about one pointer: the mouse (id -1) or
// a finger (its finger id). Objects are weak references, so a handler never reaches a
// destroyed object through them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  static constexpr int kMousePointerId = -1;

  int pointerId = kMousePointerId;
  PointerButton button = PointerButton::Left;
  Vec2 position;       // screen pixels, y up
  Vec2 delta;          // move since the last frame
  Vec2 pressPosition;  // where the current press began

  Ref<GameObject> pointerCurrentRaycast;  // topmost raycast target under the pointer
  Ref<GameObject> pointerEnter;           // the object the pointer is over (enter/exit)
  Ref<GameObject> rawPointerPress;        // the raycast target hit by the press
  Ref<GameObject> pointerPress;           // the object that took the press
  Ref<GameObject> pointerDrag;            // the dragged object, once a drag has begun
  bool dragging = false;
  bool eligibleForClick = false;  // a press is on and no drag has begun

  bool IsTouch() const { return pointerId >= 0; }
};

}  // namespace Engine
