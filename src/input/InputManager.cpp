/*
 * Raises the class-level input events and keeps the switches that turn input off. InputBehaviour
 * calls the keyboard, touch and mouse handlers each frame after checking the switches. Scene
 * components call the click and drag handlers directly, and these don't look at the switches; for
 * them DisableTouch works through the overlay, which blocks raycasts. The switches and the polling
 * object sit in one State behind S(), and the switching operations run EnsureInitialised first, so
 * the polling object exists from the first of them on.
 */
#include "input/InputManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/PhysicsRaycaster.h"
#include "input/InputBehaviour.h"
#include "shell/DontDestroyScript.h"
#include "shell/OverlayCanvasScript.h"
#include "shell/SceneManager.h"

namespace Tarnvale {
namespace {

// The defaults are also the state after a reset: input on, no polling object known, and the
// initialiser due to run again.
struct State {
  bool initialised = false;
  Engine::Ref<Engine::GameObject> inputObject;
  bool keyboardEvents = true;
  bool touchEvents = true;
  bool mouseEvents = true;
};

// Builds the state on first use and registers its reset exactly once, in the static's initialiser.
// The reset callback calls S() itself, so it must run only after that initialiser has finished;
// entering S() again during it would be undefined behaviour.
State& S() {
  static State s = [] {
    Engine::Statics::OnReset([] {
      S() = State{};
      // oldPosition is a static of MouseHandler, outside State, so it needs its own reset.
      InputManager::MouseHandler::oldPosition = {};
    });
    return State{};
  }();
  return s;
}

void DevLog(const std::string& line) {
  if (Engine::Platform::IsDevelopmentBuild()) Engine::Log::Write(line);
}

std::string NameOf(const Engine::GameObject* o) { return o ? o->Name() : std::string("null"); }

// For operations that can't do their work without the overlay; OverlayCanvas() is the way to ask
// for it when it may be absent.
OverlayCanvasScript& RequireOverlay() {
  OverlayCanvasScript* overlay = OverlayCanvasScript::Instance();
  if (!overlay) throw std::runtime_error("The scene doesn't have an Overlay Canvas.");
  return *overlay;
}

// The component through which pointer events reach the world objects the camera sees.
Engine::PhysicsRaycaster& RequireCameraRaycaster() {
  Engine::Camera* camera = Engine::Camera::Main();
  // A missing main camera and a camera without the raycaster end in the same exception.
  Engine::PhysicsRaycaster* raycaster = camera ? camera->GetComponent<Engine::PhysicsRaycaster>() : nullptr;
  if (!raycaster) throw std::runtime_error("Main camera doesn't have a raycast.");
  return *raycaster;
}

}  // namespace

// --- Keyboard ---------------------------------------------------------------------------

Engine::StaticEvent<char32_t> InputManager::KeyboardHandler::KeyDown;
Engine::StaticEvent<char32_t> InputManager::KeyboardHandler::KeyPressed;
Engine::StaticEvent<> InputManager::KeyboardHandler::EscapeKeyDown;

void InputManager::KeyboardHandler::PressKey(char32_t c) { KeyDown.Raise(c); }
void InputManager::KeyboardHandler::PressKeyOvertime(char32_t c) { KeyPressed.Raise(c); }
void InputManager::KeyboardHandler::Esc() { EscapeKeyDown.Raise(); }

// --- Clicks -----------------------------------------------------------------------------

Engine::StaticEvent<Engine::GameObject*> InputManager::ClickHandler::Clicked;
Engine::StaticEvent<Engine::GameObject*> InputManager::ClickHandler::PointerDown;
Engine::StaticEvent<Engine::GameObject*> InputManager::ClickHandler::PointerUp;

// The line is written before the event is raised, so in the log a click stands above whatever its
// listeners write. The drag and drop methods below keep the same order.
void InputManager::ClickHandler::Click(Engine::GameObject* clickedObject) {
  DevLog("INPUT: <" + NameOf(clickedObject) + "> object clicked.");
  Clicked.Raise(clickedObject);
}

void InputManager::ClickHandler::PointDown(Engine::GameObject* pointDownObject) { PointerDown.Raise(pointDownObject); }
void InputManager::ClickHandler::PointUp(Engine::GameObject* pointUpObject) { PointerUp.Raise(pointUpObject); }

// --- Drag and drop ----------------------------------------------------------------------

Engine::StaticEvent<Engine::GameObject*> InputManager::DragAndDropHandler::DragStarted;
Engine::StaticEvent<Engine::GameObject*> InputManager::DragAndDropHandler::DragEnded;
Engine::StaticEvent<Engine::GameObject*, Engine::GameObject*> InputManager::DragAndDropHandler::Dropped;
Engine::StaticEvent<Engine::GameObject*, Engine::GameObject*> InputManager::DragAndDropHandler::DropAreaEntered;
Engine::StaticEvent<Engine::GameObject*, Engine::GameObject*> InputManager::DragAndDropHandler::DropAreaExited;

void InputManager::DragAndDropHandler::BeginDrag(Engine::GameObject* draggingObject) {
  DevLog("INPUT: start dragging <" + NameOf(draggingObject) + "> object.");
  DragStarted.Raise(draggingObject);
}

void InputManager::DragAndDropHandler::EndDrag(Engine::GameObject* draggedObject) {
  DevLog("INPUT: stop dragging <" + NameOf(draggedObject) + "> object.");
  DragEnded.Raise(draggedObject);
}

// The dragged object comes first and the target second, in the event as in the line; both are
// plain object pointers, so the compiler won't notice a swap.
void InputManager::DragAndDropHandler::Drop(Engine::GameObject* draggedObject, Engine::GameObject* dropTarget) {
  DevLog("INPUT: draggable <" + NameOf(draggedObject) + "> drops on <" + NameOf(dropTarget) + "> object.");
  Dropped.Raise(draggedObject, dropTarget);
}

void InputManager::DragAndDropHandler::EnterDropArea(Engine::GameObject* draggedObject,
                                                     Engine::GameObject* dropTarget) {
  DevLog("INPUT: draggable <" + NameOf(draggedObject) + "> object enters in <" + NameOf(dropTarget) + "> drop area.");
  DropAreaEntered.Raise(draggedObject, dropTarget);
}

void InputManager::DragAndDropHandler::ExitDropArea(Engine::GameObject* draggedObject, Engine::GameObject* dropTarget) {
  DevLog("INPUT: draggable <" + NameOf(draggedObject) + "> object exits in <" + NameOf(dropTarget) + "> drop area.");
  DropAreaExited.Raise(draggedObject, dropTarget);
}

// --- Touches ----------------------------------------------------------------------------

Engine::StaticEvent<Engine::Touch> InputManager::TouchHandler::TouchStarted;
Engine::StaticEvent<Engine::Touch> InputManager::TouchHandler::TouchMoved;
Engine::StaticEvent<Engine::Touch> InputManager::TouchHandler::TouchEnded;

void InputManager::TouchHandler::BeginTouch(Engine::Touch touch) { TouchStarted.Raise(touch); }
void InputManager::TouchHandler::MoveTouch(Engine::Touch touch) { TouchMoved.Raise(touch); }
void InputManager::TouchHandler::EndTouch(Engine::Touch touch) { TouchEnded.Raise(touch); }

// --- Mouse ------------------------------------------------------------------------------

Engine::StaticEvent<int> InputManager::MouseHandler::ButtonDown;
Engine::StaticEvent<int> InputManager::MouseHandler::ButtonMoved;
Engine::StaticEvent<int> InputManager::MouseHandler::ButtonUp;
Engine::StaticEvent<int> InputManager::MouseHandler::Scrolled;

// Read afresh at each call, so PollMouse can compare it with the stored oldPosition to detect a
// move.
Engine::Vec3 InputManager::MouseHandler::Position() { return Engine::Vec3(Engine::Input::MousePosition()); }

void InputManager::MouseHandler::PressButton(int index) { ButtonDown.Raise(index); }
// PollMouse calls this only when the pointer has moved while the button is held, so a button held
// still raises nothing.
void InputManager::MouseHandler::HoldButton(int index) { ButtonMoved.Raise(index); }
void InputManager::MouseHandler::LeaveButton(int index) { ButtonUp.Raise(index); }
void InputManager::MouseHandler::Scroll(int delta) { Scrolled.Raise(delta); }

// --- The manager ------------------------------------------------------------------------

void InputManager::EnsureInitialised() {
  auto& s = S();
  if (s.initialised) return;
  // Set before Init runs, because Init calls back into this method; with the flag still false the
  // two would call each other without end.
  s.initialised = true;
  s.keyboardEvents = s.touchEvents = s.mouseEvents = true;
  // The scene flow lies below the input floor and reaches the touch switch only this way.
  SceneManager::SetTouchSwitch(&InputManager::DisableTouch);
  Init();
}

// On a first call, EnsureInitialised runs Init a second time from inside; that inner call creates
// the object, and the outer one then finds it and returns at the check below. So one object
// results, whichever operation comes first.
void InputManager::Init() {
  EnsureInitialised();
  auto& s = S();
  // The reference alone isn't enough: an object that has been destroyed counts as missing, and a
  // later Init makes a new one. The switches keep their values then, as only the first
  // initialisation sets them.
  if (s.inputObject && !s.inputObject->IsDestroyed()) return;
  auto* object = Engine::GameObject::Create(INPUT_OBJECT_NAME);
  object->AddComponent<DontDestroyScript>();
  object->AddComponent<InputBehaviour>();
  s.inputObject = object;
}

// Input is cut in two places: the overlay blocks the raycasts behind pointer events, and the flags
// stop the touch and mouse polls. The keyboard stays on, which is why HomeBackButtonScript checks
// TouchEvents itself.
void InputManager::DisableTouch() {
  EnsureInitialised();
  DevLog("INPUT: touch input disabled.");
  // Comes before the flags, so if the scene has no overlay the exception leaves both of them
  // unchanged.
  RequireOverlay().BlockRaycasts();
  S().touchEvents = false;
  S().mouseEvents = false;
}

// The flags don't count calls: a single EnableTouch sets them back on after several DisableTouch
// calls. It needs the overlay just as DisableTouch does.
void InputManager::EnableTouch() {
  EnsureInitialised();
  DevLog("INPUT: touch input enabled.");
  RequireOverlay().AllowRaycasts();
  S().touchEvents = true;
  S().mouseEvents = true;
}

// Cuts off only the world objects reached through the main camera's raycaster; the switches stay
// as they are, so touches and mouse are still polled. Nothing is noted in State: the setting
// belongs to the camera that is main at the time of the call.
void InputManager::DisableCameraTouch() {
  EnsureInitialised();
  RequireCameraRaycaster().SetEnabled(false);
}

void InputManager::EnableCameraTouch() {
  EnsureInitialised();
  RequireCameraRaycaster().SetEnabled(true);
}

// This silences the polled escape key too, and with it the device's back button, since
// PollKeyboard raises both.
void InputManager::DisableKeyboardEvents() {
  EnsureInitialised();
  S().keyboardEvents = false;
  DevLog("INPUT: keyboard events disabled.");
}

void InputManager::EnableKeyboardEvents() {
  EnsureInitialised();
  S().keyboardEvents = true;
  DevLog("INPUT: keyboard events enabled.");
}

OverlayCanvasScript* InputManager::OverlayCanvas() {
  EnsureInitialised();
  return OverlayCanvasScript::Instance();
}

// Only looks and never creates: the result is null before the first initialisation and after the
// object has been destroyed.
Engine::GameObject* InputManager::InputObject() {
  auto& s = S();
  return s.inputObject && !s.inputObject->IsDestroyed() ? s.inputObject.Get() : nullptr;
}

// The three getters don't trigger the initialiser; asked before any other operation, they return
// the default, true.
bool InputManager::KeyboardEvents() { return S().keyboardEvents; }
bool InputManager::TouchEvents() { return S().touchEvents; }
bool InputManager::MouseEvents() { return S().mouseEvents; }

}  // namespace Tarnvale
