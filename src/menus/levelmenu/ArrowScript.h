// One of the two arrows that page the level menu's regions. The left arrow shows while
// there is a region before the one on screen; the right one while there is an unlocked
// region after it. A hidden arrow does not react. The finger going down holds the arrow
// pressed until it lifts; a click pages, with a click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "menus/levelmenu/GameControllerScript.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {
class ClickableObjectScript;
class SkeletonFaderScript;
}  // namespace Tarnvale

namespace Tarnvale::PuzzleLevelMenu {

class ArrowScript : public Engine::Component {
 public:
  using Region = GameControllerScript::Region;

  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* TAP_ANIM = "tap";

  // An enabled arrow was clicked.
  static inline Engine::StaticEvent<> LeftArrowClicked;
  static inline Engine::StaticEvent<> RightArrowClicked;

  // Set in the scene: which arrow this is, its tap area, and its figure with the figure's
  // fader (both taken from the arrow's own object when not set).
  bool isRight = true;
  Engine::Ref<ClickableObjectScript> myClickable;
  Engine::Ref<Engine::Figure> mySkel;
  Engine::Ref<SkeletonFaderScript> mySkelFader;

  bool IsButtonEnabled() const { return isButtonEnabled; }
  bool IsPointerDown() const { return isPointerDown; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ShouldBeEnabled(Region region) const;
  void OnSelected(Region region);
  void OnPointerDown();
  void OnPointerUp();
  void OnClicked();
  void Play(const char* animation);
  SkeletonFaderScript& Fader();

  bool isButtonEnabled = false;
  bool isPointerDown = false;
  Region lastUnlockedRegion = Region::Plateau;
  Engine::Subscriptions subscriptions_;
  Engine::Subscriptions clickSubscriptions_;
};

}  // namespace Tarnvale::PuzzleLevelMenu
