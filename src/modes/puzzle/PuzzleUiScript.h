// The repeat button of the puzzle scene: every click asks for the level to be played
// again from the start (RepeatClick). Its figure, when the scene gives it one, shows
// the press the moment the finger goes down.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {
class ClickableObjectScript;
}

namespace Tarnvale::PuzzleMode {

class PuzzleUiScript : public AbstractSingletonScript<PuzzleUiScript> {
 public:
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* TAP_ANIM = "tap";

  static inline Engine::StaticEvent<> RepeatClick;

  // Set in the scene; the figure may be left out.
  Engine::Ref<ClickableObjectScript> repeatButton;
  Engine::Ref<Engine::Figure> repeatSkel;

 protected:
  void Start() override;

 private:
  Engine::Subscriptions buttonSubscription_;
};

}  // namespace Tarnvale::PuzzleMode
