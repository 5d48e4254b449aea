// The pointer event system: once per frame (phase PointerEvents) it turns the mouse (the
// primary pointer) and each finger into the notifications of PointerHandlers.h.
//
// For each pointer, in this order within the frame:
//   1. hover: the topmost raycast target under the pointer becomes the hovered object;
//      exit goes to each object left (the old target and its parents that are not
//      parents of the new one), then enter to each object entered, deepest first. During
//      a drag these carry the dragged object (PointerEventData::pointerDrag).
//   2. press: down to the nearest down handler at or above the hit object; that object
//      (or, without one, the nearest click handler) is the pressed object.
//   3. drag: once the pointer is at least kDragThreshold pixels from where the press
//      began, begin-drag to the nearest begin-drag handler above the hit object, which is
//      the dragged object from then on; then drag to it on every move.
//   4. release: up to the pressed object; then click to it, only when the release is over
//      that same object and no drag began; or, after a drag, drop to the nearest drop
//      handler at or above the object under the pointer (at most one); then end-drag to
//      the dragged object. After a finger lifts, exits go to everything it was over,
//      carrying no dragged object.
// The topmost raycast target takes the event even when neither it nor its parents handle
// it, so a target without handlers swallows what reaches it; handlers are looked for
// only up that object's own parents. Switching the system off drops every pointer's
// state without notifications; nothing is dispatched until it is switched on again.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerRaycaster.h"

namespace Engine {

class GameObject;

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Raycasters are not owned; one that goes away must remove itself. The runtime
  // registers the screen-space UI raycaster when it starts.
  static void AddRaycaster(const PointerRaycaster* raycaster);
  static void RemoveRaycaster(const PointerRaycaster* raycaster);
  // Every hit under the point, frontmost first, and the frontmost object (or none).
  static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
  static GameObject* TopmostAt(Vec2 screenPoint);

  // The state of a pointer the system is tracking (none if it is not).
  static const PointerEventData* Pointer(int pointerId);

  // Dispatches the notifications of this frame.
  static void Process();
  // Installs Process in the PointerEvents phase of the frame.
  static void Install();
};

}  // namespace Engine
