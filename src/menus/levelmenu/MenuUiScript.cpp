/*
 * Start fills the header from the strip's current region, and each Selected event fills it again
 * for the new one. The name comes through the text controller and the count from the scene
 * controller, so both must exist when Show runs.
 */
#include "menus/levelmenu/MenuUiScript.h"

#include <stdexcept>

#include "engine/ui/Text.h"
#include "menus/MenuLinks.h"
#include "menus/levelmenu/LevelMenuLinks.h"
#include "menus/levelmenu/RegionParentScript.h"
#include "shell/TextKeys.h"

namespace Tarnvale::PuzzleLevelMenu {

const char* MenuUiScript::NameKeyOf(Region region) {
  switch (region) {
    case Region::Desert:
      return TextKeys::THE_DESERT;
    case Region::Heathland:
      return TextKeys::THE_HEATHLAND;
    case Region::Mountain:
      return TextKeys::THE_MOUNTAIN;
    // Region::None also ends up here and shows the Plateau's name.
    default:
      return TextKeys::THE_PLATEAU;
  }
}

void MenuUiScript::Start() {
  if (!regionText || !completedText)
    throw std::runtime_error("Menu header <" + Name() + "> must have its region and completed texts.");
  // Selected is raised only by paging, so the opening region has to be shown here.
  Show(LevelMenuLinks::Strip().CurrentRegion);
}

void MenuUiScript::OnEnable() {
  subscriptions_.Add(RegionParentScript::Selected, [this](Region region) { Show(region); });
}

void MenuUiScript::OnDisable() { subscriptions_.Clear(); }

void MenuUiScript::Show(Region region) {
  regionText->text = MenuLinks::UpperText(NameKeyOf(region));
  // With 8 as the highest unlocked level, Desert shows "2/5".
  completedText->text = std::to_string(LevelMenuLinks::Controller().GetCompletedLevelNumberByRegion(region)) + "/" +
                        std::to_string(GameControllerScript::REGION_LEVELS);
}

}  // namespace Tarnvale::PuzzleLevelMenu
