#include "scenes/SceneList.h"

#include "scenes/AppScenes.h"
#include "scenes/GalleryScene.h"

namespace Tarnvale {

void RegisterScenes() {
  RegisterAppScenes();
  GalleryScene::Register();
}

}  // namespace Tarnvale
