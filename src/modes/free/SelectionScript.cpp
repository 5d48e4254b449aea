/*
 * Maps an action to slot names and lights them on a press. The opening waits, frozen, for
 * MeterScript::SelectionAppear. Presses only add highlights, and the release resets them all, so
 * neither handler keeps any state.
 */
#include "modes/free/SelectionScript.h"

#include "engine/figure/Figure.h"
#include "modes/free/ActionScript.h"
#include "modes/free/MeterScript.h"

namespace Tarnvale::FreeMode {

using A = DragonAction::ActionType;

// WagTail gives one slot, Roar two and Attack all six. None, or a value outside the enumeration,
// gives an empty list, so a press lights nothing. There is no default case, which lets compilers
// warn when a new action is left out.
std::vector<const char*> SelectionScript::HighlightedSlots(A action) {
  switch (action) {
    case A::Up:
    case A::Down:
    case A::Left:
    case A::Right:
      return {LEGS_SLOT, TAIL_SLOT, WINGS_SLOT};
    case A::Wings:
      return {WINGS_SLOT};
    case A::Fly:
    case A::FlyLow:
      return {WINGS_SLOT, LEGS_SLOT, TAIL_SLOT};
    case A::WagTail:
    case A::TailLeft:
    case A::TailRight:
      return {TAIL_SLOT};
    case A::LedFlashing:
      return {HEAD_SLOT};
    case A::Roar:
      return {HEAD_SLOT, WINGS_SLOT};
    case A::SpitFire:
      return {WINGS_SLOT, LEGS_SLOT, TAIL_SLOT, HEAD_SLOT, BODY_SLOT};
    case A::Attack:
    case A::Cuddle:
    case A::FollowMe:
    case A::Escape:
    case A::AvoidObstacle:
    case A::Fun:
    case A::Scary:
    case A::Reject:
      return {WINGS_SLOT, LEGS_SLOT, TAIL_SLOT, HEAD_SLOT, BODY_SLOT, SENSOR_SLOT};
    case A::None:
      break;
  }
  return {};
}

void SelectionScript::Start() {
  Engine::AnimationState& state = mySkel->GetState();
  state.SetAnimation(0, APPEAR_ANIM, false);
  state.AddAnimation(0, LOOP_ANIM, true, 0);
  mySkel->timeScale = 0;
}

void SelectionScript::OnEnable() {
  subscriptions_.Add(MeterScript::SelectionAppear, [this] { mySkel->timeScale = 1; });
  subscriptions_.Add(ActionScript::ActionDown, [this](A action) { OnActionDown(action); });
  subscriptions_.Add(ActionScript::ActionUp, [this](A) { OnActionUp(); });
}

void SelectionScript::OnDisable() { subscriptions_.Clear(); }

void SelectionScript::OnActionDown(A action) {
  for (const char* slot : HighlightedSlots(action)) mySkel->SetAttachment(slot, slot);
}

void SelectionScript::OnActionUp() {
  // Covers every slot HighlightedSlots can return, so the release needn't know which action was
  // pressed. A slot added there must be listed here too.
  for (const char* slot : {LEGS_SLOT, WINGS_SLOT, BODY_SLOT, HEAD_SLOT, TAIL_SLOT, SENSOR_SLOT})
    mySkel->SetAttachment(slot, "");
}

}  // namespace Tarnvale::FreeMode
