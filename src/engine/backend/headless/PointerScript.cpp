/*
 * Turns gestures into input events and plays them through the harness. A gesture breaks down into
 * PressAt, MoveToPoint and Release, which feed their events first and then run one frame, so the
 * app sees the steps one at a time. position_ and pressed_ carry the pointer's state between
 * calls: a press must be followed by a release before the next press, and either one out of turn
 * throws.
 */
#include "engine/backend/headless/PointerScript.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace Engine::Headless {

PointerScript::PointerScript(Harness& harness, Device device, int fingerId)
    : harness_(harness), device_(device), fingerId_(fingerId) {}

void PointerScript::UseMouse() {
  // Lets go with the old device before switching, since Release picks its event by device_. This
  // costs one frame, and only when the pointer was down.
  if (pressed_) Release();
  device_ = Device::Mouse;
}

void PointerScript::UseTouch(int fingerId) {
  if (pressed_) Release();
  device_ = Device::Touch;
  fingerId_ = fingerId;
}

Vec2 PointerScript::ScreenCentreOf(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  if (!object) throw std::runtime_error("No active object <" + name + "> in the loaded scenes.");
  const auto* rt = object->GetComponent<RectTransform>();
  if (!rt) throw std::runtime_error("Object <" + name + "> has no RectTransform.");
  return rt->ScreenRect().Center();
}

void PointerScript::Frame() { harness_.RunFrames(1); }

void PointerScript::FeedMove(Vec2 point) {
  position_ = point;
  // A lifted finger sends nothing, but position_ has already been updated.
  if (device_ == Device::Mouse)
    InputFeed::MouseMove(point);
  else if (pressed_)
    InputFeed::TouchMove(fingerId_, point);
}

void PointerScript::Press(const std::string& name) { PressAt(ScreenCentreOf(name)); }

void PointerScript::PressAt(Vec2 point) {
  if (pressed_) throw std::logic_error("The scripted pointer is already pressed.");
  position_ = point;
  if (device_ == Device::Mouse) {
    // The button event carries no position, so the mouse has to be moved to the point first.
    InputFeed::MouseMove(point);
    InputFeed::MouseButtonDown(0);
  } else {
    InputFeed::TouchDown(fingerId_, point);
  }
  // Set before the frame runs, so code called during that frame finds the pointer pressed.
  pressed_ = true;
  Frame();
}

void PointerScript::Release() {
  if (!pressed_) throw std::logic_error("The scripted pointer is not pressed.");
  if (device_ == Device::Mouse)
    InputFeed::MouseButtonUp(0);
  else
    InputFeed::TouchUp(fingerId_, position_);
  pressed_ = false;
  Frame();
}

void PointerScript::Tap(const std::string& name) { TapAt(ScreenCentreOf(name)); }

void PointerScript::TapAt(Vec2 point) {
  PressAt(point);
  Release();
}

void PointerScript::Hold(const std::string& name, double seconds, const std::function<void()>& eachFrame) {
  Press(name);
  // Counts from 1 because Release runs the last frame itself. For 1.1 seconds, 66 frames, the loop
  // runs 65 and the release is the 66th after the press. A time of one frame or less releases in
  // the frame right after the press.
  for (int i = 1; i < Harness::SecondsToFrames(seconds); ++i) {
    Frame();
    if (eachFrame) eachFrame();
  }
  Release();
}

void PointerScript::MoveTo(const std::string& name) { MoveToPoint(ScreenCentreOf(name)); }

void PointerScript::MoveToPoint(Vec2 point) {
  FeedMove(point);
  Frame();
}

void PointerScript::Drag(const std::string& from, const std::string& to, int steps) { DragThrough({from, to}, steps); }

void PointerScript::DragThrough(const std::vector<std::string>& names, int steps) {
  // No names means no events and no frames; a single name becomes a press and a release, as in a
  // tap.
  if (names.empty()) return;
  PressAt(ScreenCentreOf(names.front()));
  // Each centre is taken when its leg begins, so the script aims where the object is by
  // then, not where it was when the drag began.
  for (std::size_t i = 1; i < names.size(); ++i) MoveAlong(ScreenCentreOf(names[i]), steps);
  Release();
}

void PointerScript::DragPoints(const std::vector<Vec2>& points, int steps) {
  if (points.empty()) return;
  PressAt(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) MoveAlong(points[i], steps);
  Release();
}

void PointerScript::MoveAlong(Vec2 end, int steps) {
  // Copied, because MoveToPoint overwrites position_ at every step.
  const Vec2 start = position_;
  // Zero or negative steps become one jump straight to the end, which also avoids a division by
  // zero below.
  steps = std::max(1, steps);
  for (int k = 1; k <= steps; ++k) {
    // Runs from 1/steps to 1, leaving out the start, where the pointer already is. From x = 100 to
    // 200 in 4 steps, the moves go to 125, 150, 175 and 200.
    const float t = static_cast<float>(k) / static_cast<float>(steps);
    MoveToPoint(start + (end - start) * t);
  }
}

void PointerScript::Scroll(Vec2 delta) {
  InputFeed::Scroll(delta);
  Frame();
}

void PointerScript::PressKey(Key key) {
  InputFeed::KeyDown(key);
  Frame();
}

void PointerScript::ReleaseKey(Key key) {
  InputFeed::KeyUp(key);
  Frame();
}

void PointerScript::TapKey(Key key) {
  PressKey(key);
  ReleaseKey(key);
}

void PointerScript::Back() { TapKey(Key::Escape); }

void PointerScript::Type(const std::string& utf8) {
  // A set, so a key needed twice in the text goes down once. Characters without a key are skipped
  // here but are still part of the typed text.
  std::set<Key> keys;
  for (std::size_t pos = 0; pos < utf8.size();)
    if (const Key k = KeyForChar(Utf8::Next(utf8, pos)); k != Key::None) keys.insert(k);
  for (Key k : keys) InputFeed::KeyDown(k);
  InputFeed::TypeText(utf8);
  Frame();
  for (Key k : keys) InputFeed::KeyUp(k);
  Frame();
}

}  // namespace Engine::Headless
