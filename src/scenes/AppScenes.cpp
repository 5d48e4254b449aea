#include "scenes/AppScenes.h"

#include "engine/core/Scene.h"
#include "scenes/SceneBasics.h"

namespace Tarnvale::Scenes {

void RegisterAppScenes() {
  // Each scene's own contents are built after its frame.
  for (const char* name : APP_SCENE_NAMES) Engine::Scenes::Register(name, [] { SceneBasics::BuildSceneFrame(); });
}

}  // namespace Tarnvale::Scenes
