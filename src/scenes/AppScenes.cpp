#include "scenes/AppScenes.h"

#include "engine/core/Scene.h"
#include "scenes/FreeModeScene.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/PuzzleScene.h"
#include "scenes/QuickStartScene.h"
#include "scenes/SceneBasics.h"
#include "scenes/SequenceModeScene.h"
#include "scenes/SplashScene.h"

namespace Tarnvale::Scenes {

void RegisterAppScenes() {
  // Every scene is there by name from the start, as its frame; a scene whose contents
  // are built replaces its frame with its own builder.
  for (const char* name : APP_SCENE_NAMES) Engine::Scenes::Register(name, [] { SceneBasics::BuildSceneFrame(); });
  SequenceModeScene::Register();
  FreeModeScene::Register();
  PuzzleScene::Register();
  SplashScene::Register();
  LevelMenuScene::Register();
  QuickStartScene::Register();
}

}  // namespace Tarnvale::Scenes
