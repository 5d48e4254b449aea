// The repeat button of the puzzle scene: every click asks for the level to be played
// again from the start (RepeatClick).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {
class ClickableObjectScript;
}

namespace Tarnvale::PuzzleMode {

class PuzzleUiScript : public AbstractSingletonScript<PuzzleUiScript> {
 public:
  static inline Engine::StaticEvent<> RepeatClick;

  Engine::Ref<ClickableObjectScript> repeatButton;  // set in the scene

 protected:
  void Start() override;

 private:
  Engine::Subscriptions buttonSubscription_;
};

}  // namespace Tarnvale::PuzzleMode
