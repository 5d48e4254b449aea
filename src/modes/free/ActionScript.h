// An action button of Free Mode: an animated block with the action's picture and a
// loading ring that fills while the child holds it. A press sends the action at once
// (through the controller); after SENDING_DURATION the loading is complete; lifting the
// finger ends the action and asks for the stop signal. A hold action whose loading is
// complete latches instead: it stays pressed after the finger lifts, until the stop
// button or the press of another action releases it, without asking for a stop (the
// stop button sends its own, and the next action's signal replaces the running one).
//
// Only the buttons of the selected category are shown and can be pressed. Buttons start
// frozen and not clickable; they animate in with the staged opening and become
// clickable when the screen is ready.
//
// The events are shared by all buttons and carry the button's action.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "modes/controls/CategoriesScript.h"
#include "signalling/DragonAction.h"

namespace Engine {
class Figure;
class Graphic;
}  // namespace Engine

namespace Tarnvale {
class ClickableObjectScript;
class SkeletonFaderScript;
}  // namespace Tarnvale

namespace Tarnvale::FreeMode {

class ActionScript : public Engine::Component {
 public:
  using ActionType = DragonAction::ActionType;
  using Category = CategoriesScript::Category;

  // The length of the loading ring's "start" and "stop".
  static constexpr float LOADING_DURATION = 1.5f;
  static constexpr float LOADING_FADE_DURATION = 0.35f;
  // From the loading's completion to LoadDone.
  static constexpr float LOAD_DONE_DELAY = 0.2f;
  static constexpr float LOADING_SENDING_MIX = 0.2f;
  static constexpr const char* LOADING_START_ANIM = "start";
  static constexpr const char* LOADING_STOP_ANIM = "stop";
  static constexpr const char* LOADING_SENDING_ANIM = "sending_add";
  static constexpr const char* ACTION_BLOCK_APPEAR_ANIM = "appear-free";
  static constexpr const char* ACTION_BLOCK_LOOP_ANIM = "loop-free";
  static constexpr const char* ACTION_BLOCK_PRESS_FREE = "press-free";
  static constexpr const char* ACTION_BLOCK_SLOT = "azione";

  // A press is accepted, before anything else.
  static inline Engine::StaticEvent<ActionType> StartActionDown;
  // A press is accepted, once the button shows it.
  static inline Engine::StaticEvent<ActionType> ActionDown;
  // Every end of a press, after StopOnUp.
  static inline Engine::StaticEvent<ActionType> ActionUp;
  // A press ended and the toy should stop.
  static inline Engine::StaticEvent<ActionType> StopOnUp;
  // LOAD_DONE_DELAY after the loading of a press completed.
  static inline Engine::StaticEvent<ActionType> LoadDone;
  // A complete click on a clickable button.
  static inline Engine::StaticEvent<ActionType> ActionClicked;

  // Set in the scene.
  Category actionCategory = Category::None;
  ActionType actionType = ActionType::None;
  Engine::Ref<Engine::Figure> actionBlockSkel;
  Engine::Ref<SkeletonFaderScript> actionBlockFader;
  Engine::Ref<Engine::Figure> loadingSkel;
  Engine::Ref<SkeletonFaderScript> loadingFader;
  Engine::Ref<ClickableObjectScript> actionClickable;
  // The graphic whose hits make the button clickable.
  Engine::Ref<Engine::Graphic> clickableCanvas;

  // Whether the button can be hit: the hit flag of clickableCanvas. (Not the
  // component's own enabled flag.)
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);
  bool IsPressed() const { return isPressed; }
  bool IsLoadDone() const { return isLoadDone; }
  bool IsCategorySelected() const { return isCategorySelected; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPointerDown();
  void OnPointerUp();
  void OnClicked();
  void OnCategorySelected(Category category);
  void OnEnableInteraction();
  void OnOtherStartActionDown(ActionType action);
  void OnOtherActionDown(ActionType action);
  void OnStopDown();

  void ResetButton(bool withStop);
  void FadeIn();
  void FadeOut();
  Engine::Routine LoadingCoroutine(float delay);
  Engine::Routine EnablingCoroutine();
  void PlayClickSound();

  bool isPressed = false;
  bool isLoadDone = false;
  bool isCategorySelected = false;
  Engine::RoutineHandle sendingCoroutine;
  Engine::RoutineHandle enablingCoroutine;
  Engine::Subscriptions subscriptions_;
  // Those of the clickable, made on the first frame and kept for the button's life.
  Engine::Subscriptions clickSubscriptions_;
};

}  // namespace Tarnvale::FreeMode
