/*
 * Decides a region picture's tint and its scale once, in Start, by two tests that do not depend on
 * each other.
 */
#include "menus/levelmenu/RegionScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "menus/levelmenu/LevelMenuLinks.h"
#include "shell/StateControllerScript.h"

namespace Tarnvale::PuzzleLevelMenu {

void RegionScript::Start() {
  // The comparison is strict, so a region whose first level equals the highest unlocked one keeps
  // its colour.
  if (StateControllerScript::GetMaxUnlockedLevel() < GameControllerScript::GetFirstLevelByRegion(region)) {
    auto* picture = GetComponent<Engine::Graphic>();
    if (!picture) throw std::runtime_error("Region <" + Name() + "> must have a picture.");
    picture->color = disabledColor;
  }
  if (LevelMenuLinks::Controller().IsAboveWideThreshold())
    transform().localScale = {ABOVE_16_9_SCALE, ABOVE_16_9_SCALE, ABOVE_16_9_SCALE};
}

}  // namespace Tarnvale::PuzzleLevelMenu
