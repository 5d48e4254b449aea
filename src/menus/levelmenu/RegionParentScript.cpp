/*
 * Awake picks the opening region, Start places the strip there, and arrow clicks then go through
 * Page. Page updates CurrentRegion, raises Selected for the arrows and the header, and starts the
 * slide. A coroutine as long as the slide raises AppearLevels at the end, which releases the
 * region's first level button.
 */
#include "menus/levelmenu/RegionParentScript.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "menus/levelmenu/ArrowScript.h"
#include "shell/StateControllerScript.h"
#include "shell/Utils.h"

namespace Tarnvale::PuzzleLevelMenu {

float RegionParentScript::XOf(Region region) const {
  switch (region) {
    case Region::Desert:
      return desertX;
    case Region::Heathland:
      return heathlandX;
    case Region::Mountain:
      return mountainX;
    default:
      return plateauX;
  }
}

// An id stays stored after its slide ends, so the tween itself is asked as well.
bool RegionParentScript::IsMoving() const { return movingTweenId && Utils::isTweening(movingTweenId); }

void RegionParentScript::Awake() {
  AbstractSingletonScript::Awake();
  // A duplicate leaves before it reads any state, and Start and OnEnable skip it too.
  if (IsDuplicate()) return;
  strip = GetComponent<Engine::RectTransform>();
  lastLevel = StateControllerScript::GetMaxUnlockedLevel();
  // Same borders as GameControllerScript::GetLastUnlockedRegion, which the right arrow uses as its
  // end stop: 15 opens on Heathland, 16 on Mountain.
  if (lastLevel >= 16)
    CurrentRegion = Region::Mountain;
  else if (lastLevel >= 11)
    CurrentRegion = Region::Heathland;
  else if (lastLevel >= 6)
    CurrentRegion = Region::Desert;
  else
    CurrentRegion = Region::Plateau;
}

Engine::RectTransform& RegionParentScript::Strip() const {
  Engine::RectTransform* rect = strip.Get();
  if (!rect) throw std::runtime_error("Region strip <" + Name() + "> must be on a UI object.");
  return *rect;
}

// The Plateau stays where the scene put the strip.
void RegionParentScript::Start() {
  if (IsDuplicate()) return;
  if (CurrentRegion != Region::Plateau) Strip().anchoredPosition.x = XOf(CurrentRegion);
}

void RegionParentScript::OnEnable() {
  if (IsDuplicate()) return;
  subscriptions_.Add(ArrowScript::LeftArrowClicked, [this] { Page(-1); });
  subscriptions_.Add(ArrowScript::RightArrowClicked, [this] { Page(+1); });
}

void RegionParentScript::OnDisable() { subscriptions_.Clear(); }

// The arrows' enabling keeps the region between the Plateau and the last unlocked one.
void RegionParentScript::Page(int step) {
  // Steps through the enum's numbers, so Desert (1) plus 1 is Heathland (2). There is no range
  // check here.
  CurrentRegion = static_cast<Region>(static_cast<int>(CurrentRegion) + step);
  // CurrentRegion is set first, so listeners and Move both work with the new region, and the
  // arrows update before the slide starts.
  Selected.Raise(CurrentRegion);
  Move();
}

void RegionParentScript::Move() {
  if (IsMoving()) Engine::Tweens::Cancel(movingTweenId);
  // A wait left over from the last page would otherwise raise AppearLevels for the new region
  // before the strip got there.
  StopCoroutine(appearCoroutine);
  Engine::RectTransform& rect = Strip();
  Engine::Ref<Engine::RectTransform> target(&rect);
  // Only x changes. The slide starts from wherever the strip stands, even halfway through an
  // earlier one, and takes the full MOVING_TIME.
  const Engine::Vec3 to{XOf(CurrentRegion), rect.anchoredPosition.y, 0};
  movingTweenId = Engine::Tweens::To(
                      &gameObject(),
                      [target] {
                        const Engine::Vec2 p = target ? target->anchoredPosition : Engine::Vec2{};
                        return Engine::Vec3{p.x, p.y, 0};
                      },
                      [target](Engine::Vec3 p) {
                        // The Ref is tested on each step, since the strip's object may be gone
                        // while the tween still runs.
                        if (target) target->anchoredPosition = {p.x, p.y};
                      },
                      to, MOVING_TIME)
                      .SetEase(Engine::Ease::InOutQuad)
                      .Id();
  appearCoroutine = StartCoroutine(AppearAfterMove());
}

Engine::Routine RegionParentScript::AppearAfterMove() {
  co_await Engine::WaitForSeconds(MOVING_TIME);
  AppearLevels.Raise(CurrentRegion);
}

}  // namespace Tarnvale::PuzzleLevelMenu
