// What the puzzle components need of their scene, found through the singletons; a scene
// without one of them is misbuilt and fails where it is first needed, naming it.
#pragma once

namespace Tarnvale::PuzzleMode {

class DraggingParentScript;
class EndLevelPopupPanelScript;
class GameControllerScript;
class TutorialPopupPanelScript;

namespace SceneLinks {

GameControllerScript& Controller();
DraggingParentScript& DraggingLayer();
EndLevelPopupPanelScript& EndLevelPopup();
TutorialPopupPanelScript& TutorialPopup();

}  // namespace SceneLinks
}  // namespace Tarnvale::PuzzleMode
