// The narration switch: a toggle that is on while the popups read themselves aloud. It
// shows the stored setting when the scene starts; each change the child makes is stored
// at once, and switching off silences what the narrator is reading.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarnvale {

class NarrationToggleScript : public Engine::Component {
 public:
  // What a change of the switch does, for a control of another kind.
  static void SetNarrationOn(bool on);

 protected:
  void Start() override;

 private:
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
