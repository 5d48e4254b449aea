/*
 * Assembles the objects scenes share, in two steps a scene builder calls in turn: the frame, then,
 * for activities, the services. Both put their objects into the scene being built and keep no
 * state here. The service tree has one root, which carries the progress store and the back button,
 * while monitors and players hang below it as children.
 */
#include "scenes/SceneBasics.h"

#include "audio/MusicPlayerScript.h"
#include "audio/SfxPlayerScript.h"
#include "controllers/InitScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/PhysicsRaycaster.h"
#include "input/HomeBackButtonScript.h"
#include "scenes/DevelopmentStore.h"
#include "scenes/kit/SceneKit.h"
#include "shell/OverlayCanvasScript.h"
#include "shell/StateControllerScript.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale::Scenes {

Engine::GameObject* SceneBasics::BuildStartUpObject() {
  auto* object = Engine::GameObject::Create(START_UP_OBJECT_NAME);
  object->AddComponent<InitScript>();
  return object;
}

// The tag marks this as the main camera, and the raycaster sits on the same object so that pointer
// hits on the world are cast from its view.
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

namespace {

// A player on an object of its own, with the output it plays through, silent until
// its player starts it.
template <class Player>
Player* AddPlayer(Engine::GameObject* services, const char* name) {
  // Each player needs an audio source to itself, so that signal, effects and music can sound
  // together without sharing an output. The source is added first, so it is already there when the
  // player is.
  auto* object = Engine::GameObject::Create(name, services);
  object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  return object->AddComponent<Player>();
}

}  // namespace

Engine::GameObject* SceneBasics::BuildActivityServices(const std::string& music) {
  // Lives until the function returns, so it covers the whole tree and the setting of the starting
  // music.
  Engine::BuildScope scope;
  auto* services = Engine::GameObject::Create(SERVICES_NAME);
  Engine::GameObject::Create("HeadphoneController", services)->AddComponent<HeadphoneControllerScript>();
  Engine::GameObject::Create("DeviceVolumeController", services)->AddComponent<DeviceVolumeControllerScript>();
  services->AddComponent<StateControllerScript>();
  services->AddComponent<HomeBackButtonScript>();
  AddPlayer<HFSoundPlayerScript>(services, SIGNAL_PLAYER_NAME);
  AddPlayer<SfxPlayerScript>(services, SFX_PLAYER_NAME);
  // The name is set after the component is added, so the player must not read it while being
  // added.
  AddPlayer<MusicPlayerScript>(services, MUSIC_PLAYER_NAME)->startingMusic = music;
  return services;
}

}  // namespace Tarnvale::Scenes
