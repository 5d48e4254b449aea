// The picture of one region on the level menu's strip: tinted while none of its levels
// is unlocked, and a little smaller on screens wider than 16:9.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "menus/levelmenu/GameControllerScript.h"

namespace Tarnvale::PuzzleLevelMenu {

class RegionScript : public Engine::Component {
 public:
  using Region = GameControllerScript::Region;

  static constexpr float ABOVE_16_9_SCALE = 0.9f;

  // Set in the scene.
  Region region = Region::None;
  Engine::Color disabledColor = Engine::Color::White();

 protected:
  void Start() override;
};

}  // namespace Tarnvale::PuzzleLevelMenu
