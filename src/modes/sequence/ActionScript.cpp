#include "modes/sequence/ActionScript.h"

#include <stdexcept>

#include "audio/SfxKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/figure/Figure.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "modes/sequence/DraggingParentScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/LocalPosition.h"
#include "modes/sequence/SceneLinks.h"
#include "modes/sequence/SequenceScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "shell/SmoothMovementScript.h"
#include "ui/SkeletonFaderScript.h"
#include "ui/SkeletonFadingControllerScript.h"

namespace Tarnvale::SequenceMode {

using SOE = SceneObjectExtensionMethods;

bool ActionScript::IsEnabled() const {
  const Engine::Image* image = myImage.Get();
  return image && image->raycastTarget;
}

void ActionScript::SetIsEnabled(bool enabled) {
  if (!myImage) myImage = GetComponent<Engine::Image>();
  if (Engine::Image* image = myImage.Get()) image->raycastTarget = enabled;
}

void ActionScript::Awake() {
  smooth = GetComponent<SmoothMovementScript>();
  if (!myImage) myImage = GetComponent<Engine::Image>();
  myRect = GetComponent<Engine::RectTransform>();
  actionState = State::OnTab;
  index = -1;
  for (Engine::Graphic* graphic : gameObject().GetComponentsInChildren<Engine::Graphic>(true))
    if (graphic != myImage.Get()) graphic->raycastTarget = false;
}

void ActionScript::Start() {
  AbstractDraggableScript::Start();
  if (!isReInstantiated) {
    SetIsEnabled(false);
    ShowPicture();
    Engine::AnimationState& tracks = actionBlockSkel->GetState();
    tracks.SetAnimation(0, ACTION_BLOCK_APPEAR_ANIM, false);
    tracks.AddAnimation(0, ACTION_BLOCK_LOOP_ANIM, true, 0);
    // Waits for the slots' appearance.
    actionBlockSkel->timeScale = 0;
    // The tabs open on the movements.
    if (actionCategory == Category::Movements) isCategorySelected = true;
  }
  originalPosition = panelStartingPos = GetLocalPosition(Rect());
  originalParent = gameObject().Parent();
  childIndex = gameObject().SiblingIndex();
  draggingParent = &SceneLinks::DraggingLayer();
  const float factor = SceneLinks::Controller().ScreenScale();
  reducedScale = REDUCED_SCALE * factor;
  maxScale = factor;
  // A palette block rests a little smaller than it is dragged, from the start, so that
  // every block the child takes hold of grows under the finger, the first one too.
  transform().localScale = {reducedScale, reducedScale, reducedScale};
}

void ActionScript::OnEnable() {
  subscriptions_.Add(CategoriesScript::Selected, [this](Category category) { OnCategorySelected(category); });
  subscriptions_.Add(SlotScript::AppearCategories, [this] { OnAppearCategories(); });
  subscriptions_.Add(ActionSelected, [this](ActionScript* block) { OnOtherSelected(block); });
  subscriptions_.Add(ActionEndDrag, [this](ActionScript*) { isOtherActionDragging = false; });
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript* added) { OnActionAdded(added); });
  subscriptions_.Add(SequenceScript::ActionRemoved, [this](ActionScript* removed) { OnActionRemoved(removed); });
  subscriptions_.Add(GameControllerScript::SequenceIsPlaying, [this] { OnSequenceIsPlaying(); });
  subscriptions_.Add(StopSequenceScript::StopButtonClicked, [this] { OnStopButtonClicked(); });
}

void ActionScript::OnDisable() { subscriptions_.Clear(); }

void ActionScript::Init(Category category, ActionType dragonAction, Engine::Vec2 position, bool enabled) {
  isReInstantiated = true;
  myRect = GetComponent<Engine::RectTransform>();
  SetLocalPosition(Rect(), position);
  panelStartingPos = position;
  actionCategory = category;
  actionType = dragonAction;
  index = -1;
  actionState = State::OnTab;
  SetIsEnabled(enabled);
  ShowPicture();
  actionBlockSkel->GetState().SetAnimation(0, ACTION_BLOCK_LOOP_ANIM, true);
  if (category == SceneLinks::Categories().CurrentCategory()) {
    isCategorySelected = true;
    actionBlockFader->FadeIn();
  }
}

bool ActionScript::IsEligible(const Engine::PointerEventData& eventData) {
  const bool primaryMouse = eventData.pointerId == Engine::PointerEventData::kMousePointerId &&
                            eventData.button == Engine::PointerButton::Left;
  return primaryMouse || Engine::Platform::IsMobile();
}

void ActionScript::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (!IsEligible(eventData) || isDragStarted || isOtherActionDragging) return;
  AbstractDraggableScript::OnBeginDrag(eventData);
  if (actionState == State::OnTab) Scale(maxScale);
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
  childIndex = gameObject().SiblingIndex();
  SceneLinks::PlayEffect(SfxKeys::BEGIN_DRAG);
  ActionSelected.Raise(this);
  blockRestorePosition = false;
  originalParent = gameObject().Parent();
  SOE::SetParent(gameObject(), &draggingParent->gameObject());
  originalPosition = GetLocalPosition(Rect());
}

void ActionScript::OnDrag(Engine::PointerEventData& eventData) {
  if (!IsEligible(eventData) || !isDragStarted || dropped) return;
  smooth->SetTargetPosition(Engine::Vec3(eventData.position.x, eventData.position.y, 0));
}

void ActionScript::OnEndDrag(Engine::PointerEventData& eventData) {
  if (!IsEligible(eventData) || !isDragStarted) return;
  AbstractDraggableScript::OnEndDrag(eventData);
  isDragStarted = false;
  // A block the program took has its place already (the drop comes before the end).
  if (actionState == State::OnTab) RestorePosition();
  if (!blockRestorePosition) ActionReleased.Raise(this);
  ActionEndDrag.Raise(this);
  dropped = false;
}

void ActionScript::Scale(float scale) {
  Engine::Tweens::Cancel(scaleTweenId);
  scaleTweenId = Engine::Tweens::ScaleLocal(&gameObject(), {scale, scale, scale}, SCALE_DURATION)
                     .SetEase(Engine::Ease::InOutQuad)
                     .Id();
}

void ActionScript::MoveTo(float x, float y, float seconds) {
  SetIsEnabled(false);
  TweenLocalPosition({x, y}, seconds);
  BlockMove();
  RestartEnabling(MOVE_ENABLE_DELAY, true);
}

void ActionScript::RestorePosition() {
  if (blockRestorePosition) return;
  SetIsEnabled(false);
  TweenLocalPosition(originalPosition, RESTORE_MOVE_DURATION);
  BlockMove();
  RestartEnabling(RESTORE_ENABLE_DELAY, true);
  StopCoroutine(restoreChildIndexCoroutine);
  restoreChildIndexCoroutine = StartCoroutine(RestoreChildIndexCoroutine(RESTORE_POSITION_DURATION));
  if (actionState == State::OnTab) Scale(reducedScale);
}

void ActionScript::DestroyBlock() {
  blockRestorePosition = true;
  StopCoroutine(enablingCoroutine);
  actionState = State::Destroyed;
  SetIsEnabled(false);
  float fadeTime = 0;
  if (SkeletonFaderScript* fader = actionBlockFader.Get()) {
    fader->FadeOut();
    fadeTime = fader->FadingTime();
  }
  // Bound to the block: nothing is left to call once it has gone.
  SOE::DelayCall(gameObject(), fadeTime, [this] { Engine::GameObject::Destroy(&gameObject()); });
}

void ActionScript::BlockMove() {
  if (SmoothMovementScript* glide = smooth.Get()) glide->SetCanMove(false);
}

void ActionScript::OnCategorySelected(Category category) {
  if (actionState != State::OnTab) return;
  StopCoroutine(enablingCoroutine);
  if (category != actionCategory) {
    SetIsEnabled(false);
    if (isCategorySelected) {
      isCategorySelected = false;
      actionBlockFader->FadeOut();
    }
    return;
  }
  isCategorySelected = true;
  actionBlockFader->FadeIn();
  RestartEnabling(CategoryFadeTime(), true);
}

void ActionScript::OnAppearCategories() {
  actionBlockSkel->timeScale = 1;
  if (actionState == State::OnTab && actionCategory == Category::Movements) SetIsEnabled(true);
}

void ActionScript::OnOtherSelected(ActionScript* block) {
  if (block != this) isOtherActionDragging = true;
}

void ActionScript::OnActionAdded(ActionScript* added) {
  if (!added) return;
  if (added == this) {
    actionState = State::OnProgram;
    // The program area carries the screen's scaling itself.
    Scale(1);
    return;
  }
  if (index >= 0 && index >= added->Index()) ++index;
}

void ActionScript::OnActionRemoved(ActionScript* removed) {
  if (removed && removed != this && index > removed->Index()) --index;
}

void ActionScript::OnSequenceIsPlaying() {
  if (actionState != State::OnTab || isSequenceLoop) return;
  isSequenceLoop = true;
  StopCoroutine(enablingCoroutine);
  SetIsEnabled(false);
  actionBlockSkel->GetState().SetAnimation(0, ACTION_BLOCK_OFF_ANIM, true);
}

void ActionScript::OnStopButtonClicked() {
  if (actionState != State::OnTab || !isSequenceLoop) return;
  isSequenceLoop = false;
  if (isCategorySelected) SetIsEnabled(true);
  actionBlockSkel->GetState().SetAnimation(0, ACTION_BLOCK_LOOP_ANIM, true);
}

void ActionScript::ShowPicture() {
  if (const auto picture = DragonAction::GetAttachmentFromActionType(actionType))
    actionBlockSkel->SetAttachment(ACTION_BLOCK_SLOT, *picture);
}

void ActionScript::TweenLocalPosition(Engine::Vec2 to, float seconds) {
  Engine::Tweens::Cancel(movingTweenId);
  Engine::RectTransform* rect = &Rect();
  // The tween is bound to the block, so it never outlives the rectangle.
  movingTweenId = Engine::Tweens::To(
                      &gameObject(), [rect] { return Engine::Vec3(GetLocalPosition(*rect)); },
                      [rect](Engine::Vec3 p) { SetLocalPosition(*rect, p.XY()); }, Engine::Vec3(to), seconds)
                      .SetEase(Engine::Ease::InOutQuad)
                      .Id();
}

void ActionScript::RestartEnabling(float delay, bool enabled) {
  StopCoroutine(enablingCoroutine);
  enablingCoroutine = StartCoroutine(EnablingCoroutine(delay, enabled));
}

Engine::Routine ActionScript::EnablingCoroutine(float delay, bool enabled) {
  co_await Engine::WaitForSeconds(delay);
  SetIsEnabled(enabled && isCategorySelected);
}

Engine::Routine ActionScript::RestoreChildIndexCoroutine(float delay) {
  co_await Engine::WaitForSeconds(delay);
  ReturnToOriginalParent();
}

// The glide home ends in the same frame at 60 Hz, but tweens step after routines: left
// running, its last step would put the block at its dragging-layer place in the old
// parent. So the glide ends here, with the block exactly where its drag began.
void ActionScript::ReturnToOriginalParent() {
  Engine::GameObject* parent = originalParent.Get();
  if (!parent) return;
  Engine::Tweens::Cancel(movingTweenId);
  SetLocalPosition(Rect(), originalPosition);
  SOE::SetParent(gameObject(), parent);
  gameObject().SetSiblingIndex(childIndex);
}

Engine::RectTransform& ActionScript::Rect() {
  if (!myRect) myRect = GetComponent<Engine::RectTransform>();
  Engine::RectTransform* rect = myRect.Get();
  if (!rect) throw std::runtime_error("Block <" + Name() + "> must be on a UI object.");
  return *rect;
}

float ActionScript::CategoryFadeTime() const {
  const auto* fading = SkeletonFadingControllerScript::Instance();
  return fading ? fading->FadingTime() : 0;
}

}  // namespace Tarnvale::SequenceMode
