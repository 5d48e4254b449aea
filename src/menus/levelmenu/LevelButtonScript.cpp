/*
 * Start plays the appearance but freezes it with a time scale of 0, except on the unlocked first
 * level of the region on screen. AppearLevels or the previous level's NumberAppear releases a
 * frozen button, and its animation's number event then decides between padlock and number. That
 * handler raises NumberAppear in turn, which carries the chain on. A tap ends in LevelSelected,
 * which the scene controller acts on.
 */
#include "menus/levelmenu/LevelButtonScript.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "menus/MenuLinks.h"
#include "menus/levelmenu/LevelMenuLinks.h"
#include "menus/levelmenu/RegionParentScript.h"
#include "modes/puzzle/GameInfo.h"
#include "shell/StateControllerScript.h"
#include "ui/FaderScript.h"

namespace Tarnvale::PuzzleLevelMenu {
namespace {

int ParseLevel(const std::string& name) {
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The whole name must be a number of at least 1: "12" passes, while "12a", "0" and an empty name
  // throw.
  if (error != std::errc() || end != name.data() + name.size() || value < 1)
    throw std::runtime_error("Level button <" + name + "> must be named with its level number.");
  return value;
}

}  // namespace

// With 7 as the highest unlocked level, button 7 is open and button 8 is locked.
bool LevelButtonScript::IsLocked() const { return StateControllerScript::GetMaxUnlockedLevel() < level; }

Engine::Figure& LevelButtonScript::Skeleton() {
  if (!mySkel) mySkel = GetComponent<Engine::Figure>();
  Engine::Figure* figure = mySkel.Get();
  if (!figure) throw std::runtime_error("Level button <" + Name() + "> has no figure.");
  return *figure;
}

void LevelButtonScript::Start() {
  level = ParseLevel(Name());
  if (!myClickable) myClickable = GetComponent<ClickableObjectScript>();
  if (!myClickable || !numberText || !numberTextFader)
    throw std::runtime_error("Level button <" + Name() + "> must have a clickable, a number text and its fader.");
  Engine::Figure& figure = Skeleton();
  auto appear = figure.GetState().SetAnimation(APPEAR_TRACK, APPEAR_ANIM, false);
  // Queued behind the appearance, so the loop follows once that has played through.
  figure.GetState().AddAnimation(APPEAR_TRACK, LOOP_ANIM, true, 0);
  // The listener belongs to the animation entry, so it holds a Ref and checks it in case the
  // button has gone by the time the event fires.
  Engine::Ref<LevelButtonScript> self(this);
  appear->event.Subscribe([self](Engine::TrackEntry&, const Engine::FigureEvent& e) {
    LevelButtonScript* button = self.Get();
    if (button && e.name == NUMBER_APPEAR_EVENT) button->OnAppearNumberEvent();
  });
  numberText->text = Name();
  // Until its number has shown (a padlock, or its level), the button takes no finger:
  // the levels of the regions out of sight have not shown theirs.
  figure.raycastTarget = false;
  // The number shows only at its moment of the appearance.
  numberTextFader->FadeOutImmediately();
  // With 8 as the highest unlocked level the strip opens on Desert, so button 6 plays at once and
  // the others wait.
  if (level != GameControllerScript::GetFirstLevelByRegion(LevelMenuLinks::Strip().CurrentRegion) || IsLocked())
    figure.timeScale = 0;
  else
    isLevelAppeared = true;
  clickSubscriptions_.Add(myClickable->PointerDown, [this] { OnPointerDown(); });
  clickSubscriptions_.Add(myClickable->PointerUp, [this] { OnPointerUp(); });
  clickSubscriptions_.Add(myClickable->Clicked, [this] { OnClicked(); });
}

void LevelButtonScript::OnEnable() {
  subscriptions_.Add(RegionParentScript::AppearLevels, [this](Region region) { OnAppearLevels(region); });
  // Every enabled button hears the choice, whichever button raised it.
  subscriptions_.Add(LevelSelected, [this](int) { isButtonEnabled = false; });
  subscriptions_.Add(NumberAppear, [this](int index) { OnNumberAppear(index); });
}

void LevelButtonScript::OnDisable() { subscriptions_.Clear(); }

void LevelButtonScript::Appear() {
  // The appearance has been on its track since Start, so restoring the time scale is enough to
  // play it.
  Skeleton().timeScale = 1;
  isLevelAppeared = true;
}

void LevelButtonScript::OnAppearLevels(Region region) {
  // The flag keeps a region that is paged back to from starting its first level again.
  if (!isLevelAppeared && level == GameControllerScript::GetFirstLevelByRegion(region)) Appear();
}

// A region's levels follow each other; the next region's first level waits for its own
// region to come on screen.
void LevelButtonScript::OnNumberAppear(int index) {
  if (level != index + 1 || isLevelAppeared) return;
  // Levels 1, 6, 11 and 16 leave a remainder of 1. After number 5 shows, button 6 stops here;
  // after 6 shows, button 7 goes on.
  if (level % GameControllerScript::REGION_LEVELS == 1) return;
  Appear();
}

void LevelButtonScript::OnAppearNumberEvent() {
  Skeleton().raycastTarget = true;
  if (IsLocked()) {
    isButtonEnabled = false;
    // The slot and its attachment share one name.
    Skeleton().SetAttachment(LOCK_SLOT, LOCK_SLOT);
  } else {
    Engine::RectTransform* rect = numberText->GetComponent<Engine::RectTransform>();
    const bool rated = PuzzleMode::GameInfo::IsLevelWithPoint(level);
    // Rated levels use a smaller number at another height, to go with the stars.
    numberText->resizeTextMaxSize = rated ? TEXT_SIZE_WITH_STARS : TEXT_SIZE_WITHOUT_STARS;
    if (rect) rect->anchoredPosition.y = rated ? Y_POS_WITH_STARS : Y_POS_WITHOUT_STARS;
    if (rated) ShowStars();
    numberTextFader->FadeIn();
    isButtonEnabled = true;
  }
  // Raised for locked levels too, otherwise the chain would stop at the first padlock.
  NumberAppear.Raise(level);
}

void LevelButtonScript::ShowStars() {
  const int stars = StateControllerScript::GetLevelStar(level);
  Engine::Figure& figure = Skeleton();
  for (int b = 1; b <= MAX_STARS; ++b) {
    const std::string n = std::to_string(b);
    // With 2 stars, slots "stella-attiva1" and "stella-attiva2" are filled, then "stella3". Only
    // the slot name carries the number; the attachment name doesn't.
    if (b <= stars)
      figure.SetAttachment(ACTIVE_STAR_SLOT + n, ACTIVE_STAR_SLOT);
    else
      figure.SetAttachment(STAR_SLOT + n, STAR_SLOT);
  }
}

void LevelButtonScript::OnPointerDown() {
  if (!isButtonEnabled) return;
  isPointerDown = true;
  // The tap has its own track, so the loop on track 0 keeps running; the zero mix shows the press
  // without a blend.
  Skeleton().GetState().SetAnimation(TAP_TRACK, TAP_ANIM, true)->mixDuration = 0;
}

void LevelButtonScript::OnPointerUp() {
  // Tests the press and not isButtonEnabled, because a choice may disable the button while it is
  // held and the tap track must still be emptied.
  if (!isPointerDown) return;
  isPointerDown = false;
  Skeleton().GetState().SetEmptyAnimation(TAP_TRACK, 0);
}

void LevelButtonScript::OnClicked() {
  if (!isButtonEnabled) return;
  // Cleared before the event goes out, so a second click on this button is ignored.
  isButtonEnabled = false;
  MenuLinks::PlayClickSound();
  LevelSelected.Raise(level);
}

}  // namespace Tarnvale::PuzzleLevelMenu
