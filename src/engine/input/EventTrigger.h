// EventTrigger: a component that turns pointer notifications of its object into calls
// of callbacks set in code, one entry per notification kind, so an object can answer a
// click without a component class of its own (a popup's dark background, say).
//
// It takes part in the pointer event system like any handler: it takes the press, the
// release and the click of the pointer over its object and the enter and exit as the
// pointer crosses it, whether it has an entry for them or not (a notification without
// an entry is swallowed here, as a handler without work would). It takes no drag, so a
// drag that begins over it still goes to a drag handler above it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
 public:
  using Callback = std::function<void(PointerEventData&)>;

  struct Entry {
    EventTriggerType eventID;
    Callback callback;
  };

  // Called in order for a notification of their kind; entries may be added at any time.
  std::vector<Entry> triggers;

  void Add(EventTriggerType eventID, Callback callback) { triggers.push_back({eventID, std::move(callback)}); }

  void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
  void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
  void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
  void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
  void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }

 private:
  void Execute(EventTriggerType kind, PointerEventData& eventData);
};

}  // namespace Engine
