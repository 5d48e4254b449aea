// InputManager: where input reaches the app's own components. The polling side reads the
// keyboard, touches and mouse once per frame (through the component on the persistent
// "Input Object") and republishes them as class-level events; the relay side is called
// by the clickables, draggables and drop targets, writes a diagnostic line and
// republishes each report with the scene objects involved. It also switches input off
// and on for the whole scene. Static; its state returns to the start with the app's
// static state.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace Engine {
class GameObject;
}

namespace Tarnvale {

class OverlayCanvasScript;

class InputManager {
 public:
  static constexpr const char* INPUT_OBJECT_NAME = "Input Object";

  class KeyboardHandler {
   public:
    // Each character of the text typed in a frame in which a key went down / is held.
    static Engine::StaticEvent<char32_t> KeyDown;
    static Engine::StaticEvent<char32_t> KeyPressed;
    // The escape key, which is also the device's back button.
    static Engine::StaticEvent<> EscapeKeyDown;

    static void PressKey(char32_t c);
    static void PressKeyOvertime(char32_t c);
    static void Esc();
  };

  class ClickHandler {
   public:
    static Engine::StaticEvent<Engine::GameObject*> Clicked;
    static Engine::StaticEvent<Engine::GameObject*> PointerDown;
    static Engine::StaticEvent<Engine::GameObject*> PointerUp;

    static void Click(Engine::GameObject* clickedObject);
    static void PointDown(Engine::GameObject* pointDownObject);
    static void PointUp(Engine::GameObject* pointUpObject);
  };

  class DragAndDropHandler {
   public:
    static Engine::StaticEvent<Engine::GameObject*> DragStarted;
    static Engine::StaticEvent<Engine::GameObject*> DragEnded;
    // (dragged object, drop target's object)
    static Engine::StaticEvent<Engine::GameObject*, Engine::GameObject*> Dropped;
    static Engine::StaticEvent<Engine::GameObject*, Engine::GameObject*> DropAreaEntered;
    static Engine::StaticEvent<Engine::GameObject*, Engine::GameObject*> DropAreaExited;

    static void BeginDrag(Engine::GameObject* draggingObject);
    static void EndDrag(Engine::GameObject* draggedObject);
    static void Drop(Engine::GameObject* draggedObject, Engine::GameObject* dropTarget);
    static void EnterDropArea(Engine::GameObject* draggedObject, Engine::GameObject* dropTarget);
    static void ExitDropArea(Engine::GameObject* draggedObject, Engine::GameObject* dropTarget);
  };

  class TouchHandler {
   public:
    static Engine::StaticEvent<Engine::Touch> TouchStarted;
    static Engine::StaticEvent<Engine::Touch> TouchMoved;
    static Engine::StaticEvent<Engine::Touch> TouchEnded;

    static void BeginTouch(Engine::Touch touch);
    static void MoveTouch(Engine::Touch touch);
    static void EndTouch(Engine::Touch touch);
  };

  class MouseHandler {
   public:
    // Button index (0 primary, 1 secondary, 2 middle).
    static Engine::StaticEvent<int> ButtonDown;
    static Engine::StaticEvent<int> ButtonMoved;
    static Engine::StaticEvent<int> ButtonUp;
    // The vertical scroll of a frame, truncated towards zero.
    static Engine::StaticEvent<int> Scrolled;

    // The mouse position at the last press or the last reported move, for all buttons.
    static inline Engine::Vec3 oldPosition;
    static Engine::Vec3 Position();

    static void PressButton(int index);
    static void HoldButton(int index);
    static void LeaveButton(int index);
    static void Scroll(int delta);
  };

  class InputBehaviour;

  // Creates "Input Object" with its polling component unless it exists.
  static void Init();

  static void DisableTouch();
  static void EnableTouch();
  static void DisableCameraTouch();
  static void EnableCameraTouch();
  static void DisableKeyboardEvents();
  static void EnableKeyboardEvents();

  // The scene's overlay, or none.
  static OverlayCanvasScript* OverlayCanvas();
  static Engine::GameObject* InputObject();

  static bool KeyboardEvents();
  static bool TouchEvents();
  static bool MouseEvents();

 private:
  // Runs the class initialiser on the first use of the manager's own operations.
  static void EnsureInitialised();
};

}  // namespace Tarnvale
