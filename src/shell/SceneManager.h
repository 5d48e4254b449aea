// SceneManager: the one way from scene to scene. A change switches touch input off, tells
// listeners the scene is about to be left, waits while the overlay fades to black,
// cancels every tween and delayed call, then loads the next scene by name; what starts
// between then and the engine's actual switch is cancelled at the switch. A second path
// loads the next scene in the background and activates it later. Static; its state
// returns to the start with the app's static state.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Tarnvale {

class SceneManager {
 public:
  static constexpr const char* SCENE_OBJECT_NAME = "Scene Object";
  static constexpr const char* GAME_CONTROLLER_TAG = "GameController";

  // After the engine has made a new scene the active one.
  static Engine::StaticEvent<> SceneEnter;
  // When a scene change starts, before the transition wait.
  static Engine::StaticEvent<> SceneExit;
  // When a background load has reached its ready point; carries the scene name.
  static Engine::StaticEvent<std::string> SceneLoaded;

  // Creates the persistent "Scene Object" and starts following the active scene, unless
  // that has been done and the object still exists. Every operation below calls it.
  static void Init();

  // Touch off at once; after `delay` seconds SceneExit, then after the transition time
  // the switch to `nextScene`.
  static void ChangeScene(const std::string& nextScene, float delay);
  // Touch off, background load, and activation after at least `minWaitTime` seconds.
  static void ChangeSceneAsync(const std::string& nextScene, float minWaitTime);
  // Starts the background load of a scene and holds its activation back.
  static void LoadScene(const std::string& sceneName);
  // Switches, after SceneExit and the transition time, to the scene of LoadScene.
  static void ActivateLoadedScene();
  // The active object tagged "GameController" in the active scene, or none.
  static Engine::GameObject* GetGameController();

  static const std::string& CurrentSceneName();
  // Seconds between SceneExit and the switch; the overlay writes it from its fader time.
  static float TransitionTime();
  static void SetTransitionTime(float seconds);
  // Whether a background load waits for its activation.
  static bool HasPendingLoad();

  // How a change switches touch input off. The input manager sits above the scene flow,
  // so it installs its switch when it starts; until then a change has no input of the
  // app's to switch off. Cleared with the app's static state.
  using TouchSwitch = void (*)();
  static void SetTouchSwitch(TouchSwitch disableTouch);
};

}  // namespace Tarnvale
