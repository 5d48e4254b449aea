// The stop button of Sequence Mode. It stays dark ("off") until the first block enters
// the program and lit from then on, also when the program is emptied again. Every tap
// is reported, in whatever look: the program sends the stop signal and the controls
// leave their playing looks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {
class ClickableObjectScript;
}

namespace Tarnvale::SequenceMode {

class StopSequenceScript : public Engine::Component {
 public:
  static constexpr const char* OFF_ANIM = "off";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* TAP_ANIM = "tap";

  static inline Engine::StaticEvent<> StopButtonClicked;

  // The clickable of the button and its figure; those on this object when the scene
  // sets none.
  Engine::Ref<ClickableObjectScript> button;
  Engine::Ref<Engine::Figure> mySkel;

  bool IsActivated() const { return isActivated; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClicked();
  Engine::Figure& Figure();

  bool isActivated = false;
  Engine::Subscriptions subscriptions_;
  // The clickable's, made on the first frame and kept for the button's life.
  Engine::Subscriptions clickSubscription_;
};

}  // namespace Tarnvale::SequenceMode
