// The input state of one frame: keys, the text typed, touches, the mouse buttons, the
// mouse position and the wheel. Backends feed raw events between frames (InputFeed); the
// frame's state is latched once, at the start of the frame (PollInput), and every query
// during the frame answers from it.
//
// Down and up are true in the frame where the press or release happened; held is true
// while the key or button is down, including the frame of the press. Touches are listed
// in the order the fingers went down. With mouse simulation on (the default, as on a
// phone) the first finger also stands in for mouse button 0 and the mouse position.
// Positions are screen pixels, y up, origin at the lower-left corner.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace Engine {

class Input {
 public:
  static constexpr int kMouseButtons = 3;  // 0 primary, 1 secondary, 2 middle

  static bool GetKeyDown(Key key);
  static bool GetKeyHeld(Key key);
  static bool GetKeyUp(Key key);
  // Any key or mouse button went down this frame / is held this frame.
  static bool AnyKeyDown();
  static bool AnyKey();
  // The text typed since the last frame (UTF-8).
  static const std::string& InputString();

  static int TouchCount();
  // Throws std::out_of_range for an index past the count.
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches();
  // When off, a finger that goes down while another is on the screen is not reported.
  static void SetMultiTouchEnabled(bool enabled);
  static bool MultiTouchEnabled();
  static void SetSimulateMouseWithTouches(bool enabled);
  static bool SimulateMouseWithTouches();

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonHeld(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 MousePosition();
  static Vec2 MouseScrollDelta();

  // The mouse alone, without fingers standing in for it: what the pointer event system
  // treats as the mouse pointer.
  struct MouseState {
    bool present = false;  // a mouse has reported anything at all
    Vec2 position;
    Vec2 delta;
    std::array<bool, kMouseButtons> down{}, held{}, up{};
  };
  static const MouseState& RealMouse();

  // Latches the events fed since the last frame into the state of this frame.
  static void Latch();
  // Installs the latch in the PollInput phase of the frame.
  static void Install();
};

}  // namespace Engine
