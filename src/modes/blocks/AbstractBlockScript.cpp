/*
 * Moves a block between its parent and the dragging layer, while tweens and timed routines bring
 * back its position, parent and hit flag. OnBeginDrag records the place and lifts the block,
 * OnDrag passes the finger's position to the smooth mover, and OnEndDrag reads actionState and
 * blockRestorePosition, which a drop may have changed, to choose between gliding home and staying.
 * RememberPlace supplies the dragging layer, so it has to run before the first drag. A new slide,
 * scaling or wait replaces the earlier one of its kind, so a block can be redirected midway.
 */
#include "modes/blocks/AbstractBlockScript.h"

#include <stdexcept>

#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/figure/Figure.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "modes/blocks/LocalPosition.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "shell/SmoothMovementScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale {

using SOE = SceneObjectExtensionMethods;

bool AbstractBlockScript::IsEnabled() const {
  const Engine::Image* image = myImage.Get();
  return image && image->raycastTarget;
}

// Finds the image by itself, so it also works before Awake has run; with no image it does nothing
// and IsEnabled stays false.
void AbstractBlockScript::SetIsEnabled(bool enabled) {
  if (!myImage) myImage = GetComponent<Engine::Image>();
  if (Engine::Image* image = myImage.Get()) image->raycastTarget = enabled;
}

void AbstractBlockScript::Awake() {
  smooth = GetComponent<SmoothMovementScript>();
  if (!myImage) myImage = GetComponent<Engine::Image>();
  myRect = GetComponent<Engine::RectTransform>();
  actionState = State::OnTab;
  index = -1;
  // A child graphic left on would go on catching hits after SetIsEnabled(false), which changes the
  // block's own image alone.
  for (Engine::Graphic* graphic : gameObject().GetComponentsInChildren<Engine::Graphic>(true))
    if (graphic != myImage.Get()) graphic->raycastTarget = false;
}

void AbstractBlockScript::RememberPlace(Engine::GameObject& layer) {
  // The two positions part later: each drag overwrites originalPosition, while panelStartingPos
  // keeps the palette rest.
  originalPosition = panelStartingPos = GetLocalPosition(Rect());
  originalParent = gameObject().Parent();
  childIndex = gameObject().SiblingIndex();
  draggingLayer = &layer;
}

// Sets neither the dragging layer nor the original parent; those come from RememberPlace.
void AbstractBlockScript::InitCopy(Engine::Vec2 position, bool enabled) {
  isReInstantiated = true;
  myRect = GetComponent<Engine::RectTransform>();
  SetLocalPosition(Rect(), position);
  panelStartingPos = position;
  index = -1;
  actionState = State::OnTab;
  SetIsEnabled(enabled);
}

void AbstractBlockScript::ShowPicture(const std::optional<std::string>& picture) {
  if (picture) actionBlockSkel->SetAttachment(ACTION_BLOCK_SLOT, *picture);
}

// On a mobile platform every pointer passes; elsewhere just the left mouse button does.
bool AbstractBlockScript::IsEligible(const Engine::PointerEventData& eventData) {
  const bool primaryMouse = eventData.pointerId == Engine::PointerEventData::kMousePointerId &&
                            eventData.button == Engine::PointerButton::Left;
  return primaryMouse || Engine::Platform::IsMobile();
}

void AbstractBlockScript::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (!IsEligible(eventData) || isDragStarted || isOtherActionDragging) return;
  AbstractDraggableScript::OnBeginDrag(eventData);
  OnDragBegun();
  SetIsEnabled(false);
  isDragStarted = true;
  // A block grabbed just as it came home first finishes going back, so that the drag
  // starts from its real parent.
  if (Engine::Routines::IsRunning(restoreChildIndexCoroutine)) {
    StopCoroutine(restoreChildIndexCoroutine);
    ReturnToOriginalParent();
  }
  // Whatever slide was under way, the finger leads from now on.
  Engine::Tweens::Cancel(movingTweenId);
  // The sibling index and parent must be read before the lift, as SetParent changes both. The
  // position is read after it, so originalPosition is in the dragging layer's space, where the
  // glide home runs.
  childIndex = gameObject().SiblingIndex();
  if (SfxPlayerScript* effects = SfxPlayerScript::Instance()) effects->Play(SfxKeys::BEGIN_DRAG);
  RaiseSelected();
  // Cleared after RaiseSelected, so a value set by a listener of that notice does not last; one
  // set later in the drag does.
  blockRestorePosition = false;
  originalParent = gameObject().Parent();
  if (!draggingLayer) throw std::runtime_error("Block <" + Name() + "> has no dragging layer.");
  SOE::SetParent(gameObject(), draggingLayer.Get());
  originalPosition = GetLocalPosition(Rect());
}

void AbstractBlockScript::OnDrag(Engine::PointerEventData& eventData) {
  if (!IsEligible(eventData) || !isDragStarted || dropped) return;
  smooth->SetTargetPosition(Engine::Vec3(eventData.position.x, eventData.position.y, 0));
}

// The outcome follows from what the drop left behind. Still OnTab and not blocked: glide home,
// released, end. OnProgram and not blocked: released and end, with no glide. Destroyed:
// DestroyBlock has set blockRestorePosition, so only the end is raised.
void AbstractBlockScript::OnEndDrag(Engine::PointerEventData& eventData) {
  if (!IsEligible(eventData) || !isDragStarted) return;
  AbstractDraggableScript::OnEndDrag(eventData);
  isDragStarted = false;
  // A block the program took has its place already (the drop comes before the end).
  if (actionState == State::OnTab) RestorePosition();
  if (!blockRestorePosition) RaiseReleased();
  RaiseEndDrag();
  dropped = false;
}

void AbstractBlockScript::Scale(float scale) {
  Engine::Tweens::Cancel(scaleTweenId);
  scaleTweenId = Engine::Tweens::ScaleLocal(&gameObject(), {scale, scale, scale}, SCALE_DURATION)
                     .SetEase(Engine::Ease::InOutQuad)
                     .Id();
}

// Hits come back after the fixed 0.2 s of MOVE_ENABLE_DELAY, whatever `seconds` is. BlockMove
// keeps the smooth mover from pulling against the slide.
void AbstractBlockScript::MoveTo(float x, float y, float seconds) {
  SetIsEnabled(false);
  TweenLocalPosition({x, y}, seconds);
  BlockMove();
  RestartEnabling(MOVE_ENABLE_DELAY, true);
}

void AbstractBlockScript::RestorePosition() {
  if (blockRestorePosition) return;
  SetIsEnabled(false);
  // The three times are staggered on purpose: the glide ends at 0.19 s, the block rejoins its
  // parent at 0.2 s and takes hits at 0.21 s. Change one and the order must still hold, or the
  // block could be grabbed while still in the dragging layer.
  TweenLocalPosition(originalPosition, RESTORE_MOVE_DURATION);
  BlockMove();
  RestartEnabling(RESTORE_ENABLE_DELAY, true);
  StopCoroutine(restoreChildIndexCoroutine);
  restoreChildIndexCoroutine = StartCoroutine(RestoreChildIndexCoroutine(RESTORE_POSITION_DURATION));
  OnRestoring();
}

void AbstractBlockScript::DestroyBlock() {
  // Set first so that a drag still under way neither glides home nor reports a release. The
  // pending wait is stopped as well, since it could switch the hits back on during the fade.
  blockRestorePosition = true;
  StopCoroutine(enablingCoroutine);
  actionState = State::Destroyed;
  SetIsEnabled(false);
  // Without a fader the delay stays 0, and the destruction still goes through DelayCall.
  float fadeTime = 0;
  if (SkeletonFaderScript* fader = actionBlockFader.Get()) {
    fader->FadeOut();
    fadeTime = fader->FadingTime();
  }
  // Bound to the block: nothing is left to call once it has gone.
  SOE::DelayCall(gameObject(), fadeTime, [this] { Engine::GameObject::Destroy(&gameObject()); });
}

void AbstractBlockScript::BlockMove() {
  if (SmoothMovementScript* glide = smooth.Get()) glide->SetCanMove(false);
}

void AbstractBlockScript::NoteSelected(const AbstractBlockScript* block) {
  // The block's own notice is ignored, otherwise it would count itself as the other one and refuse
  // its next drag.
  if (block != this) isOtherActionDragging = true;
}

void AbstractBlockScript::TweenLocalPosition(Engine::Vec2 to, float seconds) {
  Engine::Tweens::Cancel(movingTweenId);
  Engine::RectTransform* rect = &Rect();
  // The tween is bound to the block, so it never outlives the rectangle.
  movingTweenId = Engine::Tweens::To(
                      &gameObject(), [rect] { return Engine::Vec3(GetLocalPosition(*rect)); },
                      [rect](Engine::Vec3 p) { SetLocalPosition(*rect, p.XY()); }, Engine::Vec3(to), seconds)
                      .SetEase(Engine::Ease::InOutQuad)
                      .Id();
}

void AbstractBlockScript::RestartEnabling(float delay, bool enabled) {
  StopCoroutine(enablingCoroutine);
  enablingCoroutine = StartCoroutine(EnablingCoroutine(delay, enabled));
}

void AbstractBlockScript::StopEnabling() { StopCoroutine(enablingCoroutine); }

Engine::Routine AbstractBlockScript::EnablingCoroutine(float delay, bool enabled) {
  co_await Engine::WaitForSeconds(delay);
  // EnabledAfterWait is asked when the wait ends, not when it starts, so a subclass can judge by
  // the state the block has reached by then.
  SetIsEnabled(EnabledAfterWait(enabled));
}

Engine::Routine AbstractBlockScript::RestoreChildIndexCoroutine(float delay) {
  co_await Engine::WaitForSeconds(delay);
  ReturnToOriginalParent();
}

// The glide home ends in the same frame at 60 Hz, but tweens step after routines: left
// running, its last step would put the block at its dragging-layer place in the old
// parent. So the glide ends here, with the block exactly where its drag began.
void AbstractBlockScript::ReturnToOriginalParent() {
  Engine::GameObject* parent = originalParent.Get();
  if (!parent) return;
  Engine::Tweens::Cancel(movingTweenId);
  SetLocalPosition(Rect(), originalPosition);
  SOE::SetParent(gameObject(), parent);
  // Has to follow SetParent, because the index counts among the children of the new parent.
  gameObject().SetSiblingIndex(childIndex);
}

// Looks the rectangle up on first use, so callers need not wait for Awake; a block without one
// throws.
Engine::RectTransform& AbstractBlockScript::Rect() {
  if (!myRect) myRect = GetComponent<Engine::RectTransform>();
  Engine::RectTransform* rect = myRect.Get();
  if (!rect) throw std::runtime_error("Block <" + Name() + "> must be on a UI object.");
  return *rect;
}

}  // namespace Tarnvale
