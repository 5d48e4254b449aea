// The controller of an entry scene that opens the first puzzle levels directly, without
// the main menu: a click on one of the level objects "1" to "5" makes that level the
// current one; every click leaves for the small puzzle scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Tarnvale::GameFakeSplash {

class GameControllerScript : public Engine::Component {
 public:
  // The levels the scene offers, named by their number.
  static constexpr int FIRST_LEVEL = 1;
  static constexpr int LAST_LEVEL = 5;

  // The level a clicked object stands for, or 0 when it stands for none.
  static int LevelOf(const Engine::GameObject* clicked);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClicked(Engine::GameObject* clicked);

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::GameFakeSplash
