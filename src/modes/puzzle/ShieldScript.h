// The dragon's shield in the puzzle scene: it takes a hit each time the dragon stands in
// fire at a damage check, loses a segment per hit, ends the dragon's life after the
// fourth and is recharged whenever the level starts over.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/figure/Figure.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale::PuzzleMode {

class ShieldScript : public AbstractSingletonScript<ShieldScript> {
 public:
  static constexpr const char* APPEAR_ANIMATION = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* DAMAGE_ANIM = "damage";
  static constexpr const char* LOAD_ANIM = "load";
  static constexpr float DAMAGE_SFX_VOLUME = 1.0f;

  static inline Engine::StaticEvent<> LifeEnded;

  Engine::Ref<Engine::Figure> figure;  // set in the scene

  // Hits taken since the last recharge, 0 to LIFE_MAX.
  int Life() const { return life_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnDamage();
  void Recharge();

  int life_ = 0;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
