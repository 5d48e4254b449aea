// What every scene of the app carries, as shared builders: the start-up object with the
// InitScript, the main camera with its pointer raycaster for world objects, and the
// overlay canvas drawn (and hit) over all other UI. For the activities also their
// services (the monitors of the sound path, the progress store, the signal player and
// the players of effects and music) and the object of the scene's controller.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "shell/SceneManager.h"

namespace Tarnvale::Scenes {

class SceneBasics {
 public:
  static constexpr const char* START_UP_OBJECT_NAME = "Init";
  static constexpr const char* OVERLAY_CANVAS_NAME = "Overlay Canvas";
  static constexpr const char* MAIN_CAMERA_NAME = "Main Camera";
  // Above every other canvas of a scene.
  static constexpr int OVERLAY_SORTING_ORDER = 1000;

  static Engine::GameObject* BuildStartUpObject();
  static Engine::GameObject* BuildMainCamera();
  static Engine::GameObject* BuildOverlayCanvas(float faderTime = 0.5f);
  // The start-up object, the camera and the overlay: the frame of a scene before its
  // contents. The first frame of a run also writes the store entries a development run
  // asked for (see DevelopmentStore).
  static void BuildSceneFrame();

  static constexpr const char* SERVICES_NAME = "Services";
  static constexpr const char* SIGNAL_PLAYER_NAME = "HFSoundPlayer";
  static constexpr const char* SFX_PLAYER_NAME = "SfxPlayer";
  static constexpr const char* MUSIC_PLAYER_NAME = "MusicPlayer";
  static constexpr const char* GAME_CONTROLLER_NAME = "GameController";
  // The music of the activities.
  static constexpr const char* PLAY_MUSIC = "playTheme";

  // The headphone and volume monitors, the progress store, the signal player and the
  // players of the sound effects and of the music, which starts `music` on its first
  // frame (none for an empty name).
  static Engine::GameObject* BuildActivityServices(const std::string& music);

  // The scene's controller on an object of its own, tagged as the game controller.
  template <class Controller>
  static Controller* BuildGameController() {
    auto* object = Engine::GameObject::Create(GAME_CONTROLLER_NAME);
    object->SetTag(SceneManager::GAME_CONTROLLER_TAG);
    return object->AddComponent<Controller>();
  }
};

}  // namespace Tarnvale::Scenes
