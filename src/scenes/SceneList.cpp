/*
 * Registers the app's own scenes first, then the gallery and the two demo scenes, under their own
 * names.
 */
#include "scenes/SceneList.h"

#include "scenes/AppScenes.h"
#include "scenes/ControllerDemoScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/PopupDemoScene.h"

namespace Tarnvale::Scenes {

void RegisterScenes() {
  RegisterAppScenes();
  GalleryScene::Register();
  PopupDemoScene::Register();
  ControllerDemoScene::Register();
}

}  // namespace Tarnvale::Scenes
