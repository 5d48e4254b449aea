// An instruction block of Sequence Mode, on the palette or in the program. The child
// drags it with one finger: it lifts into the dragging layer and glides after the
// finger from the moment the drag begins; let go on the program it is taken in (the
// program decides), let go anywhere else a palette block glides home and a program
// block is taken out of the program and fades away.
//
// A palette block can be dragged while its category is the selected tab, no transfer
// plays and no other block is dragged; the scene's blocks wait, frozen, for the slots'
// appearance. Every block taken from the palette is replaced there by a fresh copy (the
// palette makes it with Init).
//
// On the palette a block rests at ReducedScale and grows to MaxScale while it is dragged
// (both follow the screen's shape); in the program it has the program's own scale.
//
// Hits land on the block's image alone: switching it off lets a drop reach what lies
// beneath the dragged block.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenId.h"
#include "input/AbstractDraggableScript.h"
#include "modes/controls/CategoriesScript.h"
#include "signalling/DragonAction.h"

namespace Engine {
class Figure;
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Tarnvale {
class SkeletonFaderScript;
class SmoothMovementScript;
}  // namespace Tarnvale

namespace Tarnvale::SequenceMode {

class DraggingParentScript;

class ActionScript : public AbstractDraggableScript {
 public:
  using ActionType = DragonAction::ActionType;
  using Category = CategoriesScript::Category;

  enum class State : std::int32_t { OnTab = 0, OnProgram = 1, Destroyed = 2 };

  static constexpr const char* ACTION_BLOCK_APPEAR_ANIM = "appear-sequence";
  static constexpr const char* ACTION_BLOCK_LOOP_ANIM = "loop-sequence";
  static constexpr const char* ACTION_BLOCK_OFF_ANIM = "off-sequence";
  static constexpr const char* ACTION_BLOCK_SLOT = "azione";
  static constexpr float RESTORE_POSITION_DURATION = 0.2f;
  static constexpr float SCALE_DURATION = 0.2f;
  static constexpr float REDUCED_SCALE = 0.9f;
  // The glide home, and the wait before the block takes hits again: just past the
  // glide and the return to its palette parent.
  static constexpr float RESTORE_MOVE_DURATION = 0.19f;
  static constexpr float RESTORE_ENABLE_DELAY = 0.21f;
  // After a slide into a slot, the block takes hits again.
  static constexpr float MOVE_ENABLE_DELAY = 0.2f;

  // A drag of this block has started.
  static inline Engine::StaticEvent<ActionScript*> ActionSelected;
  // Its drag ended and nothing took it.
  static inline Engine::StaticEvent<ActionScript*> ActionReleased;
  // Its drag ended; always last.
  static inline Engine::StaticEvent<ActionScript*> ActionEndDrag;

  // Set in the scene (Init sets them on a palette copy).
  Category actionCategory = Category::None;
  ActionType actionType = ActionType::None;
  Engine::Ref<SkeletonFaderScript> actionBlockFader;
  Engine::Ref<Engine::Figure> actionBlockSkel;
  // The image whose hits make the block draggable; the one on the block's object when
  // the scene sets none.
  Engine::Ref<Engine::Image> myImage;

  State ActionState() const { return actionState; }
  // Set: at the end of the drag the block neither glides home nor reports a release.
  bool BlockRestorePosition() const { return blockRestorePosition; }
  void SetBlockRestorePosition(bool value) { blockRestorePosition = value; }
  bool IsDragStarted() const { return isDragStarted; }
  // In the program; -1 elsewhere.
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  bool IsCategorySelected() const { return isCategorySelected; }
  // The program has taken a drop of this block in the current drag: it stops following
  // the finger.
  bool Dropped() const { return dropped; }
  void SetDropped(bool value) { dropped = value; }
  // Where the block rests on the palette, and where its replacement goes.
  Engine::Vec2 PanelStartingPos() const { return panelStartingPos; }
  bool IsSequenceLoop() const { return isSequenceLoop; }
  float ReducedScale() const { return reducedScale; }
  float MaxScale() const { return maxScale; }

  // Whether the block takes hits: the hit flag of its image.
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  // A palette copy made at run time, placed at `position` in its palette parent.
  void Init(Category category, ActionType dragonAction, Engine::Vec2 position, bool enabled);
  void Scale(float scale);
  // Slides to the local position in its parent.
  void MoveTo(float x, float y, float seconds);
  // Glides back to where the drag began and returns to the parent it had then.
  void RestorePosition();
  // Fades out and is destroyed.
  void DestroyBlock();
  // Stops the gliding after the finger.
  void BlockMove();

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool IsEligible(const Engine::PointerEventData& eventData);
  void OnCategorySelected(Category category);
  void OnAppearCategories();
  void OnOtherSelected(ActionScript* block);
  void OnActionAdded(ActionScript* added);
  void OnActionRemoved(ActionScript* removed);
  void OnSequenceIsPlaying();
  void OnStopButtonClicked();

  void ShowPicture();
  void TweenLocalPosition(Engine::Vec2 to, float seconds);
  void RestartEnabling(float delay, bool enabled);
  Engine::Routine EnablingCoroutine(float delay, bool enabled);
  Engine::Routine RestoreChildIndexCoroutine(float delay);
  void ReturnToOriginalParent();
  Engine::RectTransform& Rect();
  float CategoryFadeTime() const;

  State actionState = State::OnTab;
  bool blockRestorePosition = false;
  bool isDragStarted = false;
  int index = -1;
  bool isCategorySelected = false;
  bool dropped = false;
  Engine::Vec2 panelStartingPos;
  Engine::Ref<Engine::RectTransform> myRect;
  Engine::RoutineHandle enablingCoroutine;
  Engine::RoutineHandle restoreChildIndexCoroutine;
  bool isOtherActionDragging = false;
  Engine::Vec2 originalPosition;
  Engine::Ref<Engine::GameObject> originalParent;
  int childIndex = 0;
  Engine::TweenId movingTweenId;
  Engine::TweenId scaleTweenId;
  Engine::Ref<DraggingParentScript> draggingParent;
  Engine::Ref<SmoothMovementScript> smooth;
  bool isReInstantiated = false;
  bool isSequenceLoop = false;
  float reducedScale = REDUCED_SCALE;
  float maxScale = 1;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::SequenceMode
