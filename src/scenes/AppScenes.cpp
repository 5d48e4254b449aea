#include "scenes/AppScenes.h"

#include "engine/core/Scene.h"
#include "scenes/FreeModeScene.h"
#include "scenes/PuzzleScene.h"
#include "scenes/SceneBasics.h"

namespace Tarnvale::Scenes {

void RegisterAppScenes() {
  // A scene whose contents are not built yet is its frame alone.
  for (const char* name : APP_SCENE_NAMES) Engine::Scenes::Register(name, [] { SceneBasics::BuildSceneFrame(); });
  FreeModeScene::Register();
  PuzzleScene::Register();
}

}  // namespace Tarnvale::Scenes
