// The popup of a won level: the left button (repeat) answers "no", the right one (next,
// or confirm on the last level) answers "yes".
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "modes/puzzle/EndLevelPopupScript.h"

namespace Tarnvale::PuzzleMode {

class DoubleButtonEndLevelPopupScript : public EndLevelPopupScript {
 public:
  using ButtonType = EndLevelPopupScript::ButtonType;

  ButtonType LeftButton = ButtonType::Repeat;
  ButtonType RightButton = ButtonType::Next;

  // Set in the scene: each button's figure, its fader and the button.
  Engine::Ref<Engine::Figure> cancelButtonSkel;
  Engine::Ref<SkeletonFaderScript> cancelButtonSkelFader;
  Engine::Ref<PopupConfirmButtonScript> cancelButton;
  Engine::Ref<Engine::Figure> confirmButtonSkel;
  Engine::Ref<SkeletonFaderScript> confirmButtonSkelFader;
  Engine::Ref<PopupConfirmButtonScript> confirmButton;

 protected:
  std::vector<Button> Buttons() override;
  void ConnectButtons() override;

 private:
  Engine::RoutineHandle cancelCleanupCoroutine;
  Engine::RoutineHandle confirmCleanupCoroutine;
  bool cancelEventAdded = false;
  bool confirmationEventAdded = false;
  Engine::Subscriptions buttonSubscriptions;
};

}  // namespace Tarnvale::PuzzleMode
