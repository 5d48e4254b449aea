#include "scenes/SceneList.h"

#include "scenes/AppScenes.h"
#include "scenes/ControllerDemoScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/PopupDemoScene.h"

namespace Tarnvale {

void RegisterScenes() {
  RegisterAppScenes();
  GalleryScene::Register();
  Scenes::PopupDemoScene::Register();
  ControllerDemoScene::Register();
}

}  // namespace Tarnvale
