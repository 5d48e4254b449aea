#include "scenes/SceneBasics.h"

#include "controllers/InitScript.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/PhysicsRaycaster.h"
#include "scenes/DevelopmentStore.h"
#include "scenes/kit/SceneKit.h"
#include "shell/OverlayCanvasScript.h"

namespace Tarnvale::Scenes {

Engine::GameObject* SceneBasics::BuildStartUpObject() {
  auto* object = Engine::GameObject::Create(START_UP_OBJECT_NAME);
  object->AddComponent<InitScript>();
  return object;
}

Engine::GameObject* SceneBasics::BuildMainCamera() {
  auto* object = Engine::GameObject::Create(MAIN_CAMERA_NAME);
  object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
  // In front of the world, which lies at depth 0 and beyond.
  object->transform.localPosition = {0, 0, -10};
  object->AddComponent<Engine::Camera>();
  object->AddComponent<Engine::PhysicsRaycaster>();
  return object;
}

Engine::GameObject* SceneBasics::BuildOverlayCanvas(float faderTime) {
  auto* object =
      MakeCanvas(OVERLAY_CANVAS_NAME, {.sortingOrder = OVERLAY_SORTING_ORDER, .matchWidthOrHeight = MATCH_WIDTH});
  object->AddComponent<OverlayCanvasScript>()->faderTime = faderTime;
  return object;
}

void SceneBasics::BuildSceneFrame() {
  // Before anything of the scene reads the progress.
  DevelopmentStore::WritePending();
  BuildStartUpObject();
  BuildMainCamera();
  BuildOverlayCanvas();
}

}  // namespace Tarnvale::Scenes
