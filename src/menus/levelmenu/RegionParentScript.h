// The strip that holds the four regions side by side. It opens on the region of the
// highest unlocked level; the arrows page it to the previous or next region with a
// one-second slide, after which the levels of the region on screen may appear. A new
// page during a slide turns the slide towards the new region and puts the appearance
// off until it has arrived.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenId.h"
#include "menus/levelmenu/GameControllerScript.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class RectTransform;
}

namespace Tarnvale::PuzzleLevelMenu {

class RegionParentScript : public AbstractSingletonScript<RegionParentScript> {
 public:
  using Region = GameControllerScript::Region;

  static constexpr float MOVING_TIME = 1.0f;

  // The region on screen has changed by an arrow.
  static inline Engine::StaticEvent<Region> Selected;
  // The strip has arrived on the region: its first level may appear.
  static inline Engine::StaticEvent<Region> AppearLevels;

  // Set in the scene: the strip's horizontal anchored position that shows each region,
  // in canvas units.
  float plateauX = 0;
  float desertX = -1375;
  float heathlandX = -2800;
  float mountainX = -4300;

  Region CurrentRegion = Region::Plateau;

  // The strip's x that shows `region`; plateauX for anything but the other three.
  float XOf(Region region) const;
  bool IsMoving() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Page(int step);
  void Move();
  Engine::Routine AppearAfterMove();
  Engine::RectTransform& Strip() const;

  Engine::Ref<Engine::RectTransform> strip;
  Engine::TweenId movingTweenId;
  int lastLevel = 1;
  Engine::RoutineHandle appearCoroutine;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleLevelMenu
