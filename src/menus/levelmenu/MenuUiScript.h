// The level menu's header: the name of the region on screen and how many of its levels
// have been won ("3/5"), kept up to date as the arrows page.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "menus/levelmenu/GameControllerScript.h"

namespace Engine {
class Text;
}

namespace Tarnvale::PuzzleLevelMenu {

class MenuUiScript : public Engine::Component {
 public:
  using Region = GameControllerScript::Region;

  // Set in the scene.
  Engine::Ref<Engine::Text> regionText;
  Engine::Ref<Engine::Text> completedText;

  // The text key of the region's name.
  static const char* NameKeyOf(Region region);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(Region region);

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleLevelMenu
