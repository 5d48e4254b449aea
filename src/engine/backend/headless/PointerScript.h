// Scripted input for tests: pointer gestures on UI objects found by name in the loaded
// scenes, keys and typed text, fed to the input state and played through the harness.
//
// Each step feeds its events and then runs one frame, so its notifications have been
// dispatched when it returns:
//   Press(name)          1 frame (the press)
//   Release()            1 frame (the release, where the pointer is)
//   Tap(name)            2 frames: Press, Release
//   Hold(name, s)        the press frame, then frames until the frame s seconds after it,
//                        which is the release frame (Hold(x, 1.1) releases 66 frames
//                        after the press); `eachFrame` runs after every frame in between
//   MoveTo(name)         1 frame
//   Drag(from, to, n)    1 press frame, n frames of moves along the straight line from
//                        centre to centre (over whatever lies between), 1 release frame
// The pointer is the mouse or one finger. A finger only exists while pressed, so a
// MoveTo without a press only sets where the next press lands.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine::Headless {

class PointerScript {
 public:
  enum class Device { Mouse, Touch };
  static const char* DeviceName(Device d) { return d == Device::Mouse ? "Mouse" : "Touch"; }
  friend void PrintTo(Device d, std::ostream* os) { *os << DeviceName(d); }

  explicit PointerScript(Harness& harness, Device device = Device::Mouse, int fingerId = 0);

  void UseMouse();
  void UseTouch(int fingerId = 0);
  Device CurrentDevice() const { return device_; }

  // The on-screen centre (pixels, y up) of the active object with this name; throws
  // std::runtime_error when there is none or it has no RectTransform.
  static Vec2 ScreenCentreOf(const std::string& name);

  void Press(const std::string& name);
  void PressAt(Vec2 point);
  void Release();
  void Tap(const std::string& name);
  void TapAt(Vec2 point);
  void Hold(const std::string& name, double seconds, const std::function<void()>& eachFrame = {});
  void MoveTo(const std::string& name);
  void MoveToPoint(Vec2 point);
  void Drag(const std::string& from, const std::string& to, int steps = 10);
  // Presses on the first object, moves through the centres of the others in turn
  // (`steps` frames per leg) and releases on the last.
  void DragThrough(const std::vector<std::string>& names, int steps = 10);
  void DragPoints(const std::vector<Vec2>& points, int steps = 10);
  void Scroll(Vec2 delta);

  void PressKey(Key key);
  void ReleaseKey(Key key);
  void TapKey(Key key);  // down in one frame, up in the next
  void Back();           // the device's back button
  // Types the text in one frame (with the keys that type it going down), and lets the
  // keys up in the next.
  void Type(const std::string& utf8);

  Vec2 Position() const { return position_; }
  bool IsPressed() const { return pressed_; }

 private:
  void FeedMove(Vec2 point);
  void MoveAlong(Vec2 end, int steps);  // `steps` frames of moves from where the pointer is
  void Frame();

  Harness& harness_;
  Device device_;
  int fingerId_;
  Vec2 position_;
  bool pressed_ = false;
};

}  // namespace Engine::Headless
