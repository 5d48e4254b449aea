/*
 * Waits for the blocks to appear, then fades its graphic in if the tutorial is guided.
 */
#include "modes/puzzle/TutorialGuideScript.h"

#include <stdexcept>

#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "ui/FaderScript.h"

namespace Tarnvale::PuzzleMode {

void TutorialGuideScript::OnEnable() {
  subscriptions_.Add(PuzzleContainerScript::ActionAppear, [this] {
    // Checked when the event arrives, so a missing fader is an error on the guided level alone.
    if (!GameInfo::IsGuidedTutorial()) return;
    auto* fader = GetComponent<FaderScript>();
    if (!fader) throw std::runtime_error("Tutorial guide <" + Name() + "> has no fader.");
    fader->FadeIn();
  });
}

void TutorialGuideScript::OnDisable() { subscriptions_.Clear(); }

}  // namespace Tarnvale::PuzzleMode
