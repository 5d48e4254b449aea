/*
 * Polls the engine's input once per frame and calls the matching InputManager handlers, keyboard
 * first, then touches, then mouse. Each switch is read just before its own poll, so a keyboard
 * listener that calls DisableTouch also stops the touch and mouse polls of that frame.
 */
#include "input/InputBehaviour.h"

#include <string_view>

#include "engine/input/Input.h"
#include "engine/ui/Utf8.h"

namespace Tarnvale {
namespace {

// Utf8::Next moves pos past the character it decodes, which is why the loop has no step of its
// own; a three-byte character gives one call.
template <class F>
void ForEachTypedCharacter(F&& fn) {
  const std::string_view typed = Engine::Input::InputString();
  for (std::size_t pos = 0; pos < typed.size();) fn(Engine::Utf8::Next(typed, pos));
}

}  // namespace

void InputManager::InputBehaviour::Update() {
  if (InputManager::KeyboardEvents()) PollKeyboard();
  if (InputManager::TouchEvents()) PollTouches();
  if (InputManager::MouseEvents()) PollMouse();
}

void InputManager::InputBehaviour::PollKeyboard() {
  if (Engine::Input::AnyKeyDown()) ForEachTypedCharacter(KeyboardHandler::PressKey);
  // Reads the same text as the line above, so when both conditions hold a character is reported as
  // KeyDown and then as KeyPressed.
  if (Engine::Input::AnyKey()) ForEachTypedCharacter(KeyboardHandler::PressKeyOvertime);
  if (Engine::Input::GetKeyDown(Engine::Key::Escape)) KeyboardHandler::Esc();
}

void InputManager::InputBehaviour::PollTouches() {
  // A copy: a listener may change what the frame reports.
  const auto touches = Engine::Input::Touches();
  for (const Engine::Touch& touch : touches) {
    switch (touch.phase) {
      case Engine::TouchPhase::Ended:
        TouchHandler::EndTouch(touch);
        break;
      case Engine::TouchPhase::Moved:
        TouchHandler::MoveTouch(touch);
        break;
      case Engine::TouchPhase::Began:
        TouchHandler::BeginTouch(touch);
        break;
      // Neither phase raises an event, so a cancelled touch brings no TouchEnded.
      case Engine::TouchPhase::Stationary:
      case Engine::TouchPhase::Canceled:
        break;
    }
  }
}

void InputManager::InputBehaviour::PollMouse() {
  for (int button = 0; button < Engine::Input::kMouseButtons; ++button) {
    if (Engine::Input::GetMouseButtonDown(button)) {
      MouseHandler::PressButton(button);
      // Makes the press position the starting point, so the held check below reports nothing until
      // the pointer moves away from it.
      MouseHandler::oldPosition = MouseHandler::Position();
    }
    if (Engine::Input::GetMouseButtonHeld(button) && !(MouseHandler::Position() == MouseHandler::oldPosition)) {
      MouseHandler::HoldButton(button);
      MouseHandler::oldPosition = MouseHandler::Position();
    }
    if (Engine::Input::GetMouseButtonUp(button)) MouseHandler::LeaveButton(button);
  }
  const float scroll = Engine::Input::MouseScrollDelta().y;
  // A fraction still raises the event: 0.4 is reported as 0, and -1.5 as -1.
  if (scroll != 0) MouseHandler::Scroll(static_cast<int>(scroll));
}

}  // namespace Tarnvale
