/*
 * Runs the opening on track 0 and the press pulse on track 1, so the pulse comes and goes while
 * the loop keeps playing beneath. The opening is queued in Start but stands still until
 * BackgroundDrawingScript::AppearFree restores the time scale.
 */
#include "modes/free/MeterScript.h"

#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/free/ActionScript.h"
#include "modes/free/SceneLinks.h"
#include "shell/TextKeys.h"
#include "ui/FaderScript.h"

namespace Tarnvale::FreeMode {

void MeterScript::Start() {
  Engine::AnimationState& state = mySkel->GetState();
  auto appear = state.SetAnimation(0, APPEAR_ANIM, false);
  Engine::Ref<MeterScript> self(this);
  appear->event.Subscribe([self](Engine::TrackEntry&, const Engine::FigureEvent& e) {
    MeterScript* meter = self.Get();
    // Other events in the same animation are ignored; the matching one releases the schematic and
    // fades in the title together.
    if (!meter || e.name != APPEAR_EVENT) return;
    SelectionAppear.Raise();
    meter->textFader->FadeIn();
  });
  state.AddAnimation(0, LOOP_ANIM, true, 0);
  mySkel->timeScale = 0;
  text->text = SceneLinks::UpperText(TextKeys::TARNVALE);
}

void MeterScript::OnEnable() {
  subscriptions_.Add(BackgroundDrawingScript::AppearFree, [this] { mySkel->timeScale = 1; });
  subscriptions_.Add(ActionScript::ActionDown,
                     [this](DragonAction::ActionType) { mySkel->GetState().AddAnimation(1, PRESS_ANIM, true, 0); });
  subscriptions_.Add(ActionScript::ActionUp,
                     [this](DragonAction::ActionType) { mySkel->GetState().SetEmptyAnimation(1, PRESS_MIX); });
}

void MeterScript::OnDisable() { subscriptions_.Clear(); }

}  // namespace Tarnvale::FreeMode
