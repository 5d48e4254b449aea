#include "scenes/AppScenes.h"

#include "engine/core/Scene.h"
#include "scenes/FreeModeScene.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/QuickStartScene.h"
#include "scenes/SceneBasics.h"
#include "scenes/SplashScene.h"

namespace Tarnvale::Scenes {

void RegisterAppScenes() {
  // A scene whose contents are not built yet is its frame alone.
  for (const char* name : APP_SCENE_NAMES) Engine::Scenes::Register(name, [] { SceneBasics::BuildSceneFrame(); });
  FreeModeScene::Register();
  SplashScene::Register();
  LevelMenuScene::Register();
  QuickStartScene::Register();
}

}  // namespace Tarnvale::Scenes
