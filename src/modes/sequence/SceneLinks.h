// What the Sequence Mode components need of their scene, found through the singletons;
// a scene without one of them is misbuilt and fails where it is first needed, naming it.
#pragma once

namespace Tarnvale {
class CategoriesScript;
class HFSoundPlayerScript;
}  // namespace Tarnvale

namespace Tarnvale::SequenceMode {

class DraggingParentScript;
class GameControllerScript;
class SequenceScript;

namespace SceneLinks {

GameControllerScript& Controller();
SequenceScript& Program();
DraggingParentScript& DraggingLayer();
CategoriesScript& Categories();
HFSoundPlayerScript& SignalPlayer();
// Plays the effect through the scene's effect player; silent in a scene without one.
void PlayEffect(const char* sfxKey);

}  // namespace SceneLinks
}  // namespace Tarnvale::SequenceMode
