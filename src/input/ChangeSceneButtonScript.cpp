/*
 * Turns clicks of the clickable on the same object into a scene change or a quit. The subscription
 * runs from Start to OnDestroy, so disabling the component does not end it.
 */
#include "input/ChangeSceneButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "input/ClickableObjectScript.h"
#include "shell/SceneManager.h"

namespace Tarnvale {

void ChangeSceneButtonScript::Start() {
  auto* clickable = GetComponent<ClickableObjectScript>();
  if (!clickable)
    throw Engine::MissingReferenceError("Change scene button <" + Name() + "> has no clickable object script.");
  clicked_ = clickable->Clicked.Subscribe([this] { OnClicked(); });
}

// The subscribed lambda holds `this`, so it must not outlive the component.
void ChangeSceneButtonScript::OnDestroy() { clicked_.Unsubscribe(); }

void ChangeSceneButtonScript::OnClicked() {
  if (!nextScene.empty())
    SceneManager::ChangeScene(nextScene, delay);
  else
    Engine::Platform::Quit();
}

}  // namespace Tarnvale
