// BackButtonScript: the device's back button. While active it listens to the input
// manager's escape key and goes back to `backScene` at once, or quits the app when no
// scene is set.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class BackButtonScript : public AbstractSingletonScript<BackButtonScript> {
 public:
  // The scene to go back to; empty quits the app.
  std::string backScene;

  virtual void Esc();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscription escape_;
};

}  // namespace Tarnvale
