/*
 * Each call looks the singleton up again and turns a null into a std::runtime_error, so callers
 * get a reference and need no check of their own before using it.
 */
#include "menus/levelmenu/LevelMenuLinks.h"

#include <stdexcept>

#include "menus/levelmenu/GameControllerScript.h"
#include "menus/levelmenu/RegionParentScript.h"

namespace Tarnvale::PuzzleLevelMenu::LevelMenuLinks {

GameControllerScript& Controller() {
  auto* controller = GameControllerScript::Instance();
  if (!controller) throw std::runtime_error("The scene doesn't have a Level Menu Game Controller.");
  return *controller;
}

RegionParentScript& Strip() {
  auto* strip = RegionParentScript::Instance();
  if (!strip) throw std::runtime_error("The scene doesn't have a Region Parent.");
  return *strip;
}

}  // namespace Tarnvale::PuzzleLevelMenu::LevelMenuLinks
