// The instruction block of the programming activities, on the palette or in the
// program, as the child drags it with one finger. It lifts into the dragging layer and
// glides after the finger from the moment the drag begins. Let go, the program has
// already heard the drop (it comes before the end of the drag) and has either taken the
// block, which then stays where the program puts it, or not: a palette block then
// glides home, and the block reports its release, which the program reads as "taken
// out" for one of its own.
//
// Only one block is dragged at a time: a block refuses a drag while another one is
// dragged. Hits land on the block's image alone: switching it off lets a drop reach
// what lies beneath the dragged block, and a block the child may not take simply takes
// no hits.
//
// Each activity's block adds its instruction, its pictures, its scales and its
// reactions to the scene, and raises its own class-level notices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenId.h"
#include "input/AbstractDraggableScript.h"

namespace Engine {
class Figure;
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Tarnvale {

class SkeletonFaderScript;
class SmoothMovementScript;

class AbstractBlockScript : public AbstractDraggableScript {
 public:
  enum class State : std::int32_t { OnTab = 0, OnProgram = 1, Destroyed = 2 };

  static constexpr const char* ACTION_BLOCK_APPEAR_ANIM = "appear-sequence";
  static constexpr const char* ACTION_BLOCK_LOOP_ANIM = "loop-sequence";
  static constexpr const char* ACTION_BLOCK_OFF_ANIM = "off-sequence";
  // The figure slot that shows the instruction's picture.
  static constexpr const char* ACTION_BLOCK_SLOT = "azione";
  static constexpr float RESTORE_POSITION_DURATION = 0.2f;
  static constexpr float SCALE_DURATION = 0.2f;
  // The glide home, and the wait before the block takes hits again: just past the
  // glide and the return to its palette parent.
  static constexpr float RESTORE_MOVE_DURATION = 0.19f;
  static constexpr float RESTORE_ENABLE_DELAY = 0.21f;
  // After a slide to its place in the program, the block takes hits again.
  static constexpr float MOVE_ENABLE_DELAY = 0.2f;

  // Set in the scene.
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
  // The program has taken a drop of this block in the current drag: it stops following
  // the finger.
  bool Dropped() const { return dropped; }
  void SetDropped(bool value) { dropped = value; }
  // Where the block rests on the palette, and where its replacement goes.
  Engine::Vec2 PanelStartingPos() const { return panelStartingPos; }
  // A palette block showing that a program plays.
  bool IsSequenceLoop() const { return isSequenceLoop; }
  float MaxScale() const { return maxScale; }

  // Whether the block takes hits: the hit flag of its image.
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  void Scale(float scale);
  // Slides to the local position in its parent.
  void MoveTo(float x, float y, float seconds);
  // Glides back to where the drag began and returns to the parent it had then.
  void RestorePosition();
  // Fades out and is destroyed.
  void DestroyBlock();
  // Stops the gliding after the finger.
  void BlockMove();

  void OnBeginDrag(Engine::PointerEventData& eventData) final;
  void OnDrag(Engine::PointerEventData& eventData) final;
  void OnEndDrag(Engine::PointerEventData& eventData) final;

 protected:
  void Awake() override;

  // The activity's class-level notices: a drag of this block has started; its drag
  // ended and nothing took it; its drag ended (always last).
  virtual void RaiseSelected() = 0;
  virtual void RaiseReleased() = 0;
  virtual void RaiseEndDrag() = 0;
  // A drag has just been granted, before the block lifts.
  virtual void OnDragBegun() = 0;
  // The block starts its glide home.
  virtual void OnRestoring() = 0;
  // What the block's hit flag becomes once a wait for it is over.
  virtual bool EnabledAfterWait(bool enabled) const { return enabled; }

  // The first-frame step of every block: where it rests now, and the layer it is
  // dragged in.
  void RememberPlace(Engine::GameObject& draggingLayer);
  // The steps of every palette copy made at run time, placed at `position` in its
  // palette parent.
  void InitCopy(Engine::Vec2 position, bool enabled);
  void ShowPicture(const std::optional<std::string>& picture);
  void RestartEnabling(float delay, bool enabled);
  void StopEnabling();
  // Every block hears every drag start and end of its kind.
  void NoteSelected(const AbstractBlockScript* block);
  void NoteEndDrag() { isOtherActionDragging = false; }
  void SetState(State state) { actionState = state; }
  Engine::RectTransform& Rect();

  bool isReInstantiated = false;
  bool isSequenceLoop = false;
  float maxScale = 1;

 private:
  static bool IsEligible(const Engine::PointerEventData& eventData);
  void TweenLocalPosition(Engine::Vec2 to, float seconds);
  Engine::Routine EnablingCoroutine(float delay, bool enabled);
  Engine::Routine RestoreChildIndexCoroutine(float delay);
  void ReturnToOriginalParent();

  State actionState = State::OnTab;
  bool blockRestorePosition = false;
  bool isDragStarted = false;
  int index = -1;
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
  Engine::Ref<Engine::GameObject> draggingLayer;
  Engine::Ref<SmoothMovementScript> smooth;
};

}  // namespace Tarnvale
