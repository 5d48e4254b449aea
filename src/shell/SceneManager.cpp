#include "shell/SceneManager.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tweens.h"
#include "shell/DontDestroyScript.h"

namespace Tarnvale {
namespace {

struct State {
  float transitionTime = 0;
  std::string currentSceneName;
  std::shared_ptr<Engine::AsyncLoad> async;
  Engine::Ref<Engine::GameObject> sceneObject;
  Engine::Subscription activeSceneChanged;
  Engine::Subscription sceneUnloaded;
  // A change of ours has reached its switch and waits for the engine to load the scene.
  bool switchDue = false;
  SceneManager::TouchSwitch disableTouch = nullptr;
};

State& S() { return Engine::Statics::Resettable<State>(); }

void DevLog(const std::string& line) {
  if (Engine::Platform::IsDevelopmentBuild()) Engine::Log::Write(line);
}

bool Exists(const Engine::Ref<Engine::GameObject>& object) { return object && !object->IsDestroyed(); }

void DisableTouch() {
  if (S().disableTouch) S().disableTouch();
}

void OnSceneEnter(const std::string& /*before*/, const std::string& current) {
  S().currentSceneName = current;
  SceneManager::SceneEnter.Raise();
}

// The end of every scene change: nothing of the old scene may run on in the new one.
// The engine loads a scene asked for inside a frame only at that frame's end (or, in the
// background, once ready), so what the rest of the frame starts (a LateUpdate, say) is
// cancelled again at the load itself.
void EndTransition() {
  S().transitionTime = 0;
  S().switchDue = true;
  Engine::Tweens::CancelAll();
}

void OnSceneUnloaded(const std::string& /*left*/) {
  if (!std::exchange(S().switchDue, false)) return;
  Engine::Tweens::CancelAll();
}

Engine::Routine LoadSceneRoutine(std::string sceneName) {
  auto& s = S();
  if (s.async) throw std::runtime_error("There is already a loaded scene to activate.");
  s.async = Engine::Scenes::LoadSceneAsync(sceneName);
  s.async->allowSceneActivation = false;
  const std::shared_ptr<Engine::AsyncLoad> load = s.async;
  while (load->progress < 0.9f) co_await Engine::NextFrame();
  DevLog("SCENE: scene <" + sceneName + "> loaded.");
  SceneManager::SceneLoaded.Raise(sceneName);
}

}  // namespace

Engine::StaticEvent<> SceneManager::SceneEnter;
Engine::StaticEvent<> SceneManager::SceneExit;
Engine::StaticEvent<std::string> SceneManager::SceneLoaded;

void SceneManager::Init() {
  auto& s = S();
  if (Exists(s.sceneObject)) return;
  s.activeSceneChanged.Unsubscribe();
  s.activeSceneChanged = Engine::Scenes::ActiveSceneChanged.Subscribe(OnSceneEnter);
  s.sceneUnloaded.Unsubscribe();
  s.sceneUnloaded = Engine::Scenes::SceneUnloaded.Subscribe(OnSceneUnloaded);
  auto* object = Engine::GameObject::Create(SCENE_OBJECT_NAME);
  object->AddComponent<DontDestroyScript>();
  s.sceneObject = object;
}

void SceneManager::ChangeScene(const std::string& nextScene, float delay) {
  Init();
  DisableTouch();
  Engine::Tweens::DelayedCall(nullptr, delay, [nextScene] {
    DevLog("SCENE: change to scene: " + nextScene);
    SceneExit.Raise();
    Engine::Tweens::DelayedCall(nullptr, S().transitionTime, [nextScene] {
      EndTransition();
      try {
        Engine::Scenes::LoadScene(nextScene);
      } catch (...) {
        S().switchDue = false;  // no load comes: the next one is not ours to clear for
        throw;
      }
    });
  });
}

void SceneManager::ChangeSceneAsync(const std::string& nextScene, float minWaitTime) {
  Init();
  DisableTouch();
  LoadScene(nextScene);
  Engine::Tweens::DelayedCall(nullptr, minWaitTime, [] { ActivateLoadedScene(); });
}

void SceneManager::LoadScene(const std::string& sceneName) {
  Init();
  auto* host = S().sceneObject->GetComponent<DontDestroyScript>();
  host->StartCoroutine(LoadSceneRoutine(sceneName));
}

void SceneManager::ActivateLoadedScene() {
  Init();
  if (!S().async) throw std::runtime_error("No Scene loaded.");
  DevLog("SCENE: change to loaded scene.");
  SceneExit.Raise();
  Engine::Tweens::DelayedCall(nullptr, S().transitionTime, [] {
    EndTransition();
    auto& s = S();
    if (s.async) s.async->allowSceneActivation = true;
    s.async.reset();
  });
}

Engine::GameObject* SceneManager::GetGameController() {
  Init();
  Engine::GameObject* found = nullptr;
  for (Engine::GameObject* root : Engine::Scenes::ActiveScene().RootObjects()) {
    root->ForEachInHierarchy([&](Engine::GameObject& o) {
      if (!found && o.Tag() == GAME_CONTROLLER_TAG && o.ActiveInHierarchy() && !o.IsDestroyed()) found = &o;
    });
    if (found) break;
  }
  return found;
}

const std::string& SceneManager::CurrentSceneName() {
  Init();
  return S().currentSceneName;
}

float SceneManager::TransitionTime() {
  Init();
  return S().transitionTime;
}

void SceneManager::SetTransitionTime(float seconds) {
  Init();
  S().transitionTime = seconds;
}

bool SceneManager::HasPendingLoad() { return S().async != nullptr; }

void SceneManager::SetTouchSwitch(TouchSwitch disableTouch) { S().disableTouch = disableTouch; }

}  // namespace Tarnvale
