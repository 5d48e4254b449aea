#include "scenes/SceneList.h"

#include "scenes/GalleryScene.h"

namespace Tarnvale {

void RegisterScenes() { GalleryScene::Register(); }

}  // namespace Tarnvale
