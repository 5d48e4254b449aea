// The notifications of the pointer event system. A component takes one by deriving from
// its handler interface; the event system calls every active and enabled component of
// the receiving object that implements it, in component order.
//   down        the pointer is pressed over the object (or a child)
//   up          the press ends; to the object that took the press
//   click       press and release over the same object with no drag in between
//   begin-drag  the pressed pointer has moved the drag threshold
//   drag        every move of the pointer during a drag
//   end-drag    the release that ends a drag
//   drop        a drag ends over the object (or a child)
//   enter/exit  the pointer comes over / leaves the object or one of its children
#pragma once

#include "engine/input/PointerEventData.h"

namespace Engine {

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine
