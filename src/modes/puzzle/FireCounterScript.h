// The fire counter of the puzzle scene: how many forests burn, shown as a number beside
// a fire icon. It follows the forests as they catch fire and are put out, and reports
// when an air attack has put out the last one.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tarnvale::PuzzleMode {

class FireCounterScript : public AbstractSingletonScript<FireCounterScript> {
 public:
  static inline Engine::StaticEvent<> AllFiresExtinguished;

  // Set in the scene.
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::Image> fireIcon;

  int FireCount() const { return fireCount_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Show();

  int fireCount_ = 0;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
