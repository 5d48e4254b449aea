#include "modes/puzzle/StarsScript.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "shell/StateControllerScript.h"

namespace Tarnvale::PuzzleMode {

void StarsScript::OnEnable() {
  subscriptions_.Add(GameControllerScript::LevelWin, [this](int number) { OnLevelWin(number); });
}

void StarsScript::OnDisable() { subscriptions_.Clear(); }

void StarsScript::Start() {
  if (!GameInfo::ArePointsEnabled()) {
    for (auto& star : stars)
      if (star) star->color = star->color.WithAlpha(0);
    return;
  }
  startingLevelStars = std::max(0, StateControllerScript::GetLevelStar(GameInfo::Level()));
  if (startingLevelStars > 0) Show(startingLevelStars);
}

void StarsScript::Show(int number) {
  shownStars = number;
  for (int i = 0; i < STAR_COUNT; ++i)
    if (stars[i]) stars[i]->sprite = i < number ? activeStar : inactiveStar;
}

// Compared with what is shown, not with the record at the start: after a win with three
// stars, a repeat won with two leaves three, as the record does.
void StarsScript::OnLevelWin(int number) {
  if (number > std::max(startingLevelStars, shownStars)) Show(number);
}

}  // namespace Tarnvale::PuzzleMode
