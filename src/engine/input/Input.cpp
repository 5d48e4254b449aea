/*
 * Turns the raw events gathered in one InputData into the frame state that the queries read. Latch
 * moves pending presses, releases, text and scroll into the frame fields and empties the pending
 * ones, so each counts in one frame; running it twice in a frame would lose the down and up flags.
 * Touches are rebuilt from the tracked fingers, which are dropped once their end has been
 * reported. The simulated mouse comes last, as it needs both the real mouse and the touches just
 * latched.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Statics.h"
#include "engine/input/InputData.h"

namespace Engine {

namespace detail {
InputData& Data() {
  static InputData data = [] {
    // The callback calls Data() itself, so it must not run until this initialisation is over. It
    // assigns in place, which keeps references to the object valid and also puts the settings back
    // to their defaults.
    Statics::OnReset([] { Data() = InputData{}; });
    return InputData{};
  }();
  return data;
}
}  // namespace detail

namespace {

using detail::Data;
using detail::InputData;

// An unknown button reads as not pressed instead of indexing past the arrays.
bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtons; }

void LatchKeys(InputData& d) {
  d.keysDown = std::move(d.keyPresses);
  d.keysUp = std::move(d.keyReleases);
  d.keyPresses.clear();
  d.keyReleases.clear();
  d.keysHeld = d.keysDownNow;
  // A key tapped between two frames is no longer down now; adding the presses makes it held for
  // the frame of its press.
  d.keysHeld.insert(d.keysDown.begin(), d.keysDown.end());
  d.inputString = std::move(d.typed);
  d.typed.clear();
}

void LatchMouse(InputData& d) {
  auto& m = d.realMouse;
  // Uses last frame's position and presence, so it comes before both are overwritten: from (100,
  // 50) to (104, 47) gives (4, -3), and the first report gives zero.
  m.delta = m.present ? d.mousePosition - m.position : Vec2{};
  m.present = d.mouseSeen;
  m.position = d.mousePosition;
  for (int b = 0; b < Input::kMouseButtons; ++b) {
    const auto i = static_cast<std::size_t>(b);
    m.down[i] = d.buttonPresses[i];
    m.up[i] = d.buttonReleases[i];
    m.held[i] = d.buttonsDownNow[i] || d.buttonPresses[i];
  }
  d.buttonPresses = {};
  d.buttonReleases = {};
  d.scrollDelta = d.scroll;
  d.scroll = {};
}

void LatchTouches(InputData& d) {
  d.touches.clear();
  for (auto& f : d.fingers) {
    if (f.ignored) continue;
    Touch t{f.id, f.position, f.position - f.latched, TouchPhase::Stationary};
    if (!f.began) {
      // A finger that came and went within one frame still begins here and ends in the
      // next frame, so that every touch is seen pressed before it is released.
      f.began = true;
      t.phase = TouchPhase::Began;
      t.deltaPosition = {};
    } else if (f.lifted) {
      t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      f.ended = true;
    } else if (!(f.position == f.latched)) {
      t.phase = TouchPhase::Moved;
    }
    f.latched = f.position;
    d.touches.push_back(t);
  }
  // Ended fingers were copied to touches above, so they are still reported this frame. An ignored
  // finger stays in the list, unreported, until it lifts.
  std::erase_if(d.fingers, [](const detail::FingerTrack& f) { return f.ended || (f.ignored && f.lifted); });
}

void SimulateMouse(InputData& d) {
  // A fresh copy each time: realMouse stays free of fingers, and the position returns to the real
  // one once no touch is left.
  d.mouse = d.realMouse;
  if (!d.simulateMouse || d.touches.empty()) return;
  const Touch& primary = d.touches.front();
  const bool ended = primary.phase == TouchPhase::Ended || primary.phase == TouchPhase::Canceled;
  d.mouse.present = true;
  d.mouse.position = primary.position;
  d.mouse.delta = primary.deltaPosition;
  d.mouse.down[0] = d.mouse.down[0] || primary.phase == TouchPhase::Began;
  d.mouse.up[0] = d.mouse.up[0] || ended;
  // In the frame the finger ends, up is true and held is false, unless the real button is held.
  d.mouse.held[0] = d.mouse.held[0] || !ended;
}

}  // namespace

bool Input::GetKeyDown(Key key) { return Data().keysDown.contains(key); }
bool Input::GetKeyHeld(Key key) { return Data().keysHeld.contains(key); }
bool Input::GetKeyUp(Key key) { return Data().keysUp.contains(key); }

bool Input::AnyKeyDown() {
  const auto& d = Data();
  // Reads the simulated mouse, so with simulation on the first finger going down counts as well.
  return !d.keysDown.empty() || std::any_of(d.mouse.down.begin(), d.mouse.down.end(), [](bool b) { return b; });
}

bool Input::AnyKey() {
  const auto& d = Data();
  return !d.keysHeld.empty() || std::any_of(d.mouse.held.begin(), d.mouse.held.end(), [](bool b) { return b; });
}

const std::string& Input::InputString() { return Data().inputString; }

int Input::TouchCount() { return static_cast<int>(Data().touches.size()); }

const Touch& Input::GetTouch(int index) {
  const auto& touches = Data().touches;
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw std::out_of_range("Index out of bounds: touch " + std::to_string(index) + " of " +
                            std::to_string(touches.size()) + ".");
  return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return Data().touches; }

void Input::SetMultiTouchEnabled(bool enabled) { Data().multiTouch = enabled; }
bool Input::MultiTouchEnabled() { return Data().multiTouch; }
void Input::SetSimulateMouseWithTouches(bool enabled) { Data().simulateMouse = enabled; }
bool Input::SimulateMouseWithTouches() { return Data().simulateMouse; }

bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && Data().mouse.down[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonHeld(int button) {
  return ValidButton(button) && Data().mouse.held[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && Data().mouse.up[static_cast<std::size_t>(button)];
}
Vec2 Input::MousePosition() { return Data().mouse.position; }
Vec2 Input::MouseScrollDelta() { return Data().scrollDelta; }

const Input::MouseState& Input::RealMouse() { return Data().realMouse; }

void Input::Latch() {
  auto& d = Data();
  LatchKeys(d);
  LatchMouse(d);
  LatchTouches(d);
  SimulateMouse(d);
}

void Input::Install() { Application::SetHook(Phase::PollInput, "input", &Input::Latch); }

}  // namespace Engine
