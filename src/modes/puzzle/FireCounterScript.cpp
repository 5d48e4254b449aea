/*
 * Keeps a running count from the burn events of the ground elements and writes it to the text
 * after each change.
 */
#include "modes/puzzle/FireCounterScript.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/GroundScript.h"

namespace Tarnvale::PuzzleMode {

void FireCounterScript::OnEnable() {
  subscriptions_.Add(GroundElementScript::StartedBurn, [this] {
    ++fireCount_;
    Show();
  });
  subscriptions_.Add(GroundElementScript::StopBurn, [this] {
    --fireCount_;
    Show();
    // Tested only when a fire stops, so a puzzle reset brings the count to zero without raising
    // the event.
    if (fireCount_ == 0) AllFiresExtinguished.Raise();
  });
  subscriptions_.Add(GroundScript::PuzzleReset, [this] {
    fireCount_ = 0;
    Show();
  });
}

void FireCounterScript::OnDisable() { subscriptions_.Clear(); }

void FireCounterScript::Start() {
  fireCount_ = 0;
  Show();
  if (!GameInfo::IsFireCounterEnabled()) {
    // Only the display is hidden: counting goes on, and AllFiresExtinguished is still raised.
    if (text) text->color = text->color.WithAlpha(0);
    if (fireIcon) fireIcon->color = fireIcon->color.WithAlpha(0);
  }
}

void FireCounterScript::Show() {
  if (text) text->text = std::to_string(fireCount_);
}

}  // namespace Tarnvale::PuzzleMode
