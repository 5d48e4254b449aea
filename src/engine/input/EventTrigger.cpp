#include "engine/input/EventTrigger.h"

namespace Engine {

void EventTrigger::Execute(EventTriggerType kind, PointerEventData& eventData) {
  // A callback may add entries or destroy this trigger's object; the copy keeps the
  // running callbacks alive and the loop away from a grown vector.
  const std::vector<Entry> entries = triggers;
  for (const auto& entry : entries) {
    if (IsDestroyed() || gameObject().IsDestroyed()) return;
    if (entry.eventID == kind && entry.callback) entry.callback(eventData);
  }
}

}  // namespace Engine
