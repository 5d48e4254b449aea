/*
 * Wires the repeat button once, in Start: the press animates the figure, and only the completed
 * click raises RepeatClick.
 */
#include "modes/puzzle/PuzzleUiScript.h"

#include <stdexcept>

#include "engine/figure/Figure.h"
#include "input/ClickableObjectScript.h"

namespace Tarnvale::PuzzleMode {

void PuzzleUiScript::Start() {
  // A duplicate stays unwired, so it cannot raise RepeatClick as well.
  if (IsDuplicate()) return;
  if (!repeatButton) throw std::runtime_error("Puzzle UI <" + Name() + "> has no repeat button.");
  buttonSubscription_.Add(repeatButton->Clicked, [] { RepeatClick.Raise(); });
  buttonSubscription_.Add(repeatButton->PointerDown, [this] {
    if (Engine::Figure* figure = repeatSkel.Get()) {
      figure->GetState().SetAnimation(0, TAP_ANIM, false);
      figure->GetState().AddAnimation(0, LOOP_ANIM, true, 0);
    }
  });
}

}  // namespace Tarnvale::PuzzleMode
