// The dragon of the puzzle scene: it faces one side of its tile, turns with a turning
// animation, jumps or glides from tile to tile and blows the air attack, telling the
// ground the moment the blast reaches the forests. It winces when the ground reports
// that it stands in fire.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/figure/Figure.h"
#include "engine/tween/TweenId.h"
#include "modes/puzzle/TileDirection.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class RectTransform;
}

namespace Tarnvale::PuzzleMode {

class DragonScript : public AbstractSingletonScript<DragonScript> {
 public:
  static constexpr const char* FLY_ANIM = "fly";
  static constexpr const char* ATTACK_ANIM = "attack";
  static constexpr const char* ROTATE_ANIM = "rotate";
  static constexpr const char* DAMAGE_ANIM = "damage_add";
  static constexpr const char* SFX_EVENT = "sfx-attack";
  static constexpr const char* ATTACK_FOREST_EVENT = "attack-forest";
  static constexpr int FOREST_DISTANCE_MIN = 1;
  static constexpr int FOREST_DISTANCE_MAX = 3;
  static constexpr double MOVEMENT_DURATION = 0.8;
  static constexpr float ROAR_SFX_VOLUME = 0.65f;
  static constexpr float ATTACK_SFX_VOLUME = 0.15f;
  static constexpr int DAMAGE_TRACK = 1;

  Engine::Ref<Engine::Figure> figure;  // set in the scene

  // The number of the flying animation shown: the side opposite the one the dragon
  // faces; 0 before the first orientation.
  int CurrentDirection() const { return currentDirection_; }

  void SetOrientation(TileDirection direction, bool withAnim);
  // Places the dragon at once (anchored position on the canvas).
  void SetDragonPosition(Engine::Vec2 position);
  // Glides there in MOVEMENT_DURATION.
  void MoveDragonToPosition(Engine::Vec2 position);
  // Plays the air attack; attackCallback runs when the blast reaches the first forest
  // at `distance` tiles (1..3; any other distance counts as 3).
  void Attack(std::function<void()> attackCallback, int distance);
  Engine::Vec2 Position() const;

  // The event the attack waits for, for a forest at `distance`.
  static std::string AttackForestEvent(int distance);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDamage();
  void CancelMove();

  int currentDirection_ = 0;
  Engine::RectTransform* rect_ = nullptr;
  Engine::TweenId moveTween_;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
