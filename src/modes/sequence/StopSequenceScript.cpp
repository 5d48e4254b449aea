/*
 * Plays the button's looks on the figure's track 0 and passes each tap on through
 * StopButtonClicked. The subscription to added blocks is cleared on disable and made again on
 * enable, whereas the tap subscription is made in Start alone.
 */
#include "modes/sequence/StopSequenceScript.h"

#include <stdexcept>

#include "engine/figure/Figure.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/sequence/SequenceScript.h"

namespace Tarnvale::SequenceMode {

Engine::Figure& StopSequenceScript::Figure() { return ControlHelpers::BindFigure(*this, mySkel, "Stop button"); }

void StopSequenceScript::Start() {
  Figure().GetState().SetAnimation(0, OFF_ANIM, true);
  if (!button) button = GetComponent<ClickableObjectScript>();
  if (!button) throw std::runtime_error("Stop button <" + Name() + "> has no clickable.");
  clickSubscription_.Add(button->Clicked, [this] { OnClicked(); });
}

void StopSequenceScript::OnEnable() {
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript*) {
    // The flag is never cleared here, so later blocks cannot restart the lit loop or cut off a tap
    // animation.
    if (isActivated) return;
    isActivated = true;
    Figure().GetState().SetAnimation(0, LOOP_ANIM, true);
  });
}

void StopSequenceScript::OnDisable() { subscriptions_.Clear(); }

void StopSequenceScript::OnClicked() {
  ControlHelpers::PlayClickSound();
  Engine::AnimationState& tracks = Figure().GetState();
  tracks.SetAnimation(0, TAP_ANIM, false);
  tracks.AddAnimation(0, LOOP_ANIM, true, 0);
  StopButtonClicked.Raise();
}

}  // namespace Tarnvale::SequenceMode
