// The meter of Free Mode with the game's title: it opens with the background drawing,
// brings in the dragon schematic at its "appear-selezione" event, and pulses while a
// button is held.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Figure;
class Text;
}  // namespace Engine

namespace Tarnvale {
class FaderScript;
}

namespace Tarnvale::FreeMode {

class MeterScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* PRESS_ANIM = "press_add";
  static constexpr const char* APPEAR_EVENT = "appear-selezione";
  static constexpr float PRESS_MIX = 0.2f;

  // The dragon schematic may appear.
  static inline Engine::StaticEvent<> SelectionAppear;

  // Set in the scene.
  Engine::Ref<Engine::Figure> mySkel;
  Engine::Ref<Engine::Text> text;
  Engine::Ref<FaderScript> textFader;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::FreeMode
