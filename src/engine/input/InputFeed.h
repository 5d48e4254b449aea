// The backend side of the input state: raw events as they arrive between frames. The
// desktop backend translates its window events into these calls (positions in screen
// pixels with y up); the headless backend's scripts call them directly. Nothing changes
// for the app until the next frame latches them.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine {

class InputFeed {
 public:
  // A key already down (auto-repeat) is not pressed again.
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void TypeText(std::string_view utf8);

  static void MouseMove(Vec2 position);
  static void MouseButtonDown(int button);
  static void MouseButtonUp(int button);
  static void Scroll(Vec2 delta);

  static void TouchDown(int fingerId, Vec2 position);
  static void TouchMove(int fingerId, Vec2 position);
  static void TouchUp(int fingerId, Vec2 position);
  static void TouchCancel(int fingerId);

  // Lets go of every key, button and finger (the window lost the focus).
  static void ReleaseAll();
};

}  // namespace Engine
