// The popup of a lost level, and of any end with one way on: one animated button that
// answers "yes".
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "modes/puzzle/EndLevelPopupScript.h"

namespace Tarnvale::PuzzleMode {

class SingleButtonEndLevelPopupScript : public EndLevelPopupScript {
 public:
  using ButtonType = EndLevelPopupScript::ButtonType;

  ButtonType CurrentButton = ButtonType::Repeat;

  // Set in the scene: the button's figure, its fader and the button.
  Engine::Ref<Engine::Figure> animationSkel;
  Engine::Ref<SkeletonFaderScript> animationSkelFader;
  Engine::Ref<PopupConfirmButtonScript> confirmButton;

 protected:
  std::vector<Button> Buttons() override;
  void ConnectButtons() override;

 private:
  Engine::RoutineHandle cleanupCoroutine;
  bool confirmationEventAdded = false;
  Engine::Subscriptions confirmation;
};

}  // namespace Tarnvale::PuzzleMode
