/*
 * Sizes the figure once, then runs its body and its light on two separate animation tracks. The
 * roar event may come before Start, so an early one is held in starRoar until the figure is ready.
 * The end of the roar enables taps and adds the tap listener. An accepted tap shuts out further
 * ones until its animation completes.
 */
#include "menus/splash/DragonScript.h"

#include <stdexcept>

#include "audio/SfxKeys.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "input/ClickableObjectScript.h"
#include "menus/MenuLinks.h"
#include "menus/splash/GameControllerScript.h"
#include "shell/AspectRatio.h"

namespace Tarnvale::Splash {

float DragonScript::ScaleFor(float ratio, float sceneScale) const {
  const float narrow = AspectRatio::Of(firstThreshold) - AspectRatio::MARGIN;
  const float standardLow = AspectRatio::Of(secondThreshold) - AspectRatio::MARGIN;
  const float standardHigh = AspectRatio::Of(secondThreshold) + AspectRatio::MARGIN;
  const float wide = AspectRatio::Of(thirdThreshold) + AspectRatio::MARGIN;
  if (ratio <= narrow) return SCALE_UP_TO_16_10;
  if (ratio < standardLow) return SCALE_BELOW_16_9;
  // Tested before standardHigh, which so wide a screen exceeds as well. With the default
  // thresholds and a small margin, 4:3 (1.33) gives 1.0, 2:1 gives 0.725 and 21:9 (2.33) gives
  // 0.667.
  if (ratio >= wide) return SCALE_ABOVE_19_5_9;
  if (ratio > standardHigh) return SCALE_ABOVE_16_9;
  return sceneScale;
}

void DragonScript::OnEnable() {
  subscriptions_.Add(GameControllerScript::StartRoar, [this] { OnStartRoar(); });
}

void DragonScript::OnDisable() { subscriptions_.Clear(); }

Engine::Figure& DragonScript::Skeleton() {
  if (!mySkel) mySkel = GetComponent<Engine::Figure>();
  Engine::Figure* figure = mySkel.Get();
  if (!figure) throw std::runtime_error("Dragon <" + Name() + "> has no figure.");
  return *figure;
}

void DragonScript::Start() {
  Engine::Figure& figure = Skeleton();
  Engine::Vec3& scale = figure.gameObject().transform.localScale;
  // Only x is read from the scene's scale, and the result goes to all three axes.
  const float s = ScaleFor(AspectRatio::OfScreen(), scale.x);
  scale = {s, s, s};
  figure.GetState().SetAnimation(BODY_TRACK, WAITING_ANIM, true);
  figure.GetState().SetAnimation(LIGHT_TRACK, LIGHT_ANIM, true);
  isReady = true;
  if (starRoar) {
    starRoar = false;
    Roar();
  }
}

void DragonScript::OnStartRoar() {
  if (!isReady) {
    starRoar = true;
    return;
  }
  Roar();
}

void DragonScript::Roar() {
  Engine::AnimationState& state = Skeleton().GetState();
  auto roar = state.SetAnimation(BODY_TRACK, ROAR_ANIM, false);
  // The completion handler looks the dragon up through this Ref and does nothing if it is gone.
  Engine::Ref<DragonScript> self(this);
  roar->event.Subscribe([](Engine::TrackEntry&, const Engine::FigureEvent& e) {
    if (e.name == ROAR_EVENT && !MenuLinks::IsNoticeOpen()) MenuLinks::PlayEffect(SfxKeys::SPLASH_ROAR, 1);
  });
  roar->complete.Subscribe([self](Engine::TrackEntry&) {
    if (DragonScript* dragon = self.Get()) dragon->OnRoarComplete();
  });
  state.SetAnimation(LIGHT_TRACK, LIGHT_ANIM, true);
  state.AddAnimation(BODY_TRACK, WAITING_ANIM, true, 0);
}

void DragonScript::OnRoarComplete() {
  IsClickEnabled = true;
  // A further roar must not add a second listener, or one press would run OnPointerDown twice.
  if (tapSubscription_.Count() > 0) return;
  ClickableObjectScript* area = myClickable.Get();
  if (!area) throw std::runtime_error("Dragon <" + Name() + "> has no tap area.");
  tapSubscription_.Add(area->PointerDown, [this] { OnPointerDown(); });
}

void DragonScript::OnPointerDown() {
  if (!IsClickEnabled) return;
  // The flight sound of the tap before may still be waiting if that animation took less than half
  // a second; only the newest tap's is kept.
  StopCoroutine(roarSoundCoroutine);
  IsClickEnabled = false;
  MenuLinks::PlayEffect(SfxKeys::ROBOT_CLICK);
  Engine::AnimationState& state = Skeleton().GetState();
  auto tap = state.SetAnimation(BODY_TRACK, TAP_ANIM, false);
  Engine::Ref<DragonScript> self(this);
  tap->complete.Subscribe([self](Engine::TrackEntry&) {
    if (DragonScript* dragon = self.Get()) dragon->IsClickEnabled = true;
  });
  state.AddAnimation(BODY_TRACK, WAITING_ANIM, true, 0);
  roarSoundCoroutine = StartCoroutine(FlyLowSound());
}

Engine::Routine DragonScript::FlyLowSound() {
  co_await Engine::WaitForSeconds(FLY_LOW_SOUND_DELAY);
  // Checked after the wait, so a notice opened in the meantime silences the sound.
  if (!MenuLinks::IsNoticeOpen()) MenuLinks::PlayEffect(SfxKeys::FLY_LOW_CLICK, 1);
}

}  // namespace Tarnvale::Splash
