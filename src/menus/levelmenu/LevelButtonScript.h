// The button of one puzzle level, named by its number ("1" to "20"). The buttons of a
// region animate in one after the other: the region's first level starts when its region
// comes on screen, and each level starts the next one at the moment its number shows
// ("appear-number"), up to the region's end. At that moment a locked level shows its
// padlock; an unlocked one shows its number and, on a level rated with stars, the stars
// earned so far, and starts taking taps. Choosing a level disables every button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "menus/levelmenu/GameControllerScript.h"

namespace Engine {
class Figure;
class Text;
}  // namespace Engine

namespace Tarnvale {
class ClickableObjectScript;
class FaderScript;
}  // namespace Tarnvale

namespace Tarnvale::PuzzleLevelMenu {

class LevelButtonScript : public Engine::Component {
 public:
  using Region = GameControllerScript::Region;

  static constexpr const char* APPEAR_ANIM = "appear2";
  static constexpr const char* LOOP_ANIM = "loop1";
  static constexpr const char* TAP_ANIM = "tap_add";
  static constexpr const char* LOCK_SLOT = "lucchetto";
  // Followed by the star's number 1, 2 or 3 for the slots.
  static constexpr const char* STAR_SLOT = "stella";
  static constexpr const char* ACTIVE_STAR_SLOT = "stella-attiva";
  static constexpr const char* NUMBER_APPEAR_EVENT = "appear-number";
  static constexpr int TEXT_SIZE_WITH_STARS = 45;
  static constexpr int TEXT_SIZE_WITHOUT_STARS = 60;
  static constexpr float Y_POS_WITH_STARS = 30.1f;
  static constexpr float Y_POS_WITHOUT_STARS = 6.35f;
  static constexpr int MAX_STARS = 3;
  static constexpr int APPEAR_TRACK = 0;
  static constexpr int TAP_TRACK = 1;

  // This button's number has shown.
  static inline Engine::StaticEvent<int> NumberAppear;
  // A level was chosen.
  static inline Engine::StaticEvent<int> LevelSelected;

  // Set in the scene: the tap area, the number label and its fader, and the figure
  // (taken from the button's own object when not set).
  Engine::Ref<ClickableObjectScript> myClickable;
  Engine::Ref<Engine::Text> numberText;
  Engine::Ref<FaderScript> numberTextFader;
  Engine::Ref<Engine::Figure> mySkel;

  int Level() const { return level; }
  bool IsButtonEnabled() const { return isButtonEnabled; }
  bool IsPointerDown() const { return isPointerDown; }
  bool IsLevelAppeared() const { return isLevelAppeared; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Appear();
  void OnAppearLevels(Region region);
  void OnNumberAppear(int index);
  void OnAppearNumberEvent();
  void ShowStars();
  void OnPointerDown();
  void OnPointerUp();
  void OnClicked();
  bool IsLocked() const;
  Engine::Figure& Skeleton();

  int level = 0;
  bool isButtonEnabled = false;
  bool isPointerDown = false;
  bool isLevelAppeared = false;
  Engine::Subscriptions subscriptions_;
  Engine::Subscriptions clickSubscriptions_;
};

}  // namespace Tarnvale::PuzzleLevelMenu
