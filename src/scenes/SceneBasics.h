// What every scene of the app carries, as shared builders: the start-up object with the
// InitScript, and the overlay canvas drawn (and hit) over all other UI.
#pragma once

namespace Engine {
class GameObject;
}

namespace Tarnvale::SceneBasics {

inline constexpr const char* START_UP_OBJECT_NAME = "Init";
inline constexpr const char* OVERLAY_CANVAS_NAME = "Overlay Canvas";
// Above every other canvas of a scene.
inline constexpr int OVERLAY_SORTING_ORDER = 1000;

Engine::GameObject* BuildStartUpObject();
Engine::GameObject* BuildOverlayCanvas(float faderTime = 0.5f);
// The start-up object, then the overlay: the frame of a scene before its contents.
void BuildSceneFrame();

}  // namespace Tarnvale::SceneBasics
