/*
 * Start gathers the arrow's parts and works out whether it should show; after that, each
 * RegionParentScript::Selected event fades it in or out. Clicks that pass the enabled check become
 * LeftArrowClicked or RightArrowClicked, which the strip turns into a page.
 */
#include "menus/levelmenu/ArrowScript.h"

#include <stdexcept>

#include "engine/figure/Figure.h"
#include "input/ClickableObjectScript.h"
#include "menus/MenuLinks.h"
#include "menus/levelmenu/LevelMenuLinks.h"
#include "menus/levelmenu/RegionParentScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::PuzzleLevelMenu {
void ArrowScript::Start() {
  if (!mySkel) mySkel = GetComponent<Engine::Figure>();
  if (!mySkelFader) mySkelFader = GetComponent<SkeletonFaderScript>();
  if (!myClickable) myClickable = GetComponent<ClickableObjectScript>();
  if (!mySkel || !myClickable) throw std::runtime_error("Arrow <" + Name() + "> must have a figure and a clickable.");
  Play(LOOP_ANIM);
  // These subscriptions are kept apart from subscriptions_ because OnDisable clears that one and
  // OnEnable refills it, while these are made only here.
  clickSubscriptions_.Add(myClickable->PointerDown, [this] { OnPointerDown(); });
  clickSubscriptions_.Add(myClickable->PointerUp, [this] { OnPointerUp(); });
  clickSubscriptions_.Add(myClickable->Clicked, [this] { OnClicked(); });
  lastUnlockedRegion = GameControllerScript::GetLastUnlockedRegion();
  // Relies on the strip having chosen its region, which it does in its Awake.
  isButtonEnabled = ShouldBeEnabled(LevelMenuLinks::Strip().CurrentRegion);
  if (!isButtonEnabled) Fader().FadeOutImmediately();
}

void ArrowScript::OnEnable() {
  subscriptions_.Add(RegionParentScript::Selected, [this](Region region) { OnSelected(region); });
}

void ArrowScript::OnDisable() { subscriptions_.Clear(); }

bool ArrowScript::ShouldBeEnabled(Region region) const {
  // With Desert as the last unlocked region, the right arrow is on at Plateau and off at Desert,
  // and the left arrow the other way round.
  return isRight ? region != lastUnlockedRegion : region != Region::Plateau;
}

SkeletonFaderScript& ArrowScript::Fader() {
  SkeletonFaderScript* fader = mySkelFader.Get();
  if (!fader) throw std::runtime_error("Arrow <" + Name() + "> has no figure fader.");
  return *fader;
}

void ArrowScript::OnSelected(Region region) {
  const bool enable = ShouldBeEnabled(region);
  // Fades only when the state changes, so paging between two middle regions doesn't restart a
  // fade.
  if (enable && !isButtonEnabled) {
    Fader().FadeIn();
    isButtonEnabled = true;
  } else if (!enable && isButtonEnabled) {
    Fader().FadeOut();
    isButtonEnabled = false;
  }
}

// Straight into the new pose, without a mix, so the press shows in its own frame.
void ArrowScript::Play(const char* animation) {
  if (Engine::Figure* figure = mySkel.Get()) figure->GetState().SetAnimation(0, animation, true)->mixDuration = 0;
}

void ArrowScript::OnPointerDown() {
  if (!isButtonEnabled) return;
  isPointerDown = true;
  Play(TAP_ANIM);
}

void ArrowScript::OnPointerUp() {
  // Tests the press and not isButtonEnabled, so an arrow disabled while held still returns to its
  // loop.
  if (!isPointerDown) return;
  isPointerDown = false;
  Play(LOOP_ANIM);
}

void ArrowScript::OnClicked() {
  if (!isButtonEnabled) return;
  MenuLinks::PlayClickSound();
  if (isRight)
    RightArrowClicked.Raise();
  else
    LeftArrowClicked.Raise();
}

}  // namespace Tarnvale::PuzzleLevelMenu
