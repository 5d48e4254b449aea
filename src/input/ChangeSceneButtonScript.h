// ChangeSceneButtonScript: a button that leads to another scene, or quits the app when no
// scene is set. It listens to the clickable on its own object.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarnvale {

class ChangeSceneButtonScript : public Engine::Component {
 public:
  // The scene to load; empty quits the app.
  std::string nextScene;
  // Seconds before the scene change starts.
  float delay = 0.5f;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClicked();

  Engine::Subscription clicked_;
};

}  // namespace Tarnvale
