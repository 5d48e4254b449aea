// The hint of the guided tutorial: a graphic that fades in with the blocks of the
// first level, to show the child where the blocks go. On every other level it stays
// as the scene has it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarnvale::PuzzleMode {

class TutorialGuideScript : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
