#include "modes/puzzle/PuzzleUiScript.h"

#include <stdexcept>

#include "input/ClickableObjectScript.h"

namespace Tarnvale::PuzzleMode {

void PuzzleUiScript::Start() {
  if (IsDuplicate()) return;
  if (!repeatButton) throw std::runtime_error("Puzzle UI <" + Name() + "> has no repeat button.");
  buttonSubscription_.Add(repeatButton->Clicked, [] { RepeatClick.Raise(); });
}

}  // namespace Tarnvale::PuzzleMode
