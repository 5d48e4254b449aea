// What the level menu's parts need of their scene, found through the singletons; a scene
// without one of them is misbuilt and fails where it is first needed, naming it.
#pragma once

namespace Tarnvale::PuzzleLevelMenu {

class GameControllerScript;
class RegionParentScript;

namespace LevelMenuLinks {

GameControllerScript& Controller();
RegionParentScript& Strip();

}  // namespace LevelMenuLinks
}  // namespace Tarnvale::PuzzleLevelMenu
