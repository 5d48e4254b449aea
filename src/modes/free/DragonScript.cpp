/*
 * Shows on the dragon figure what a held button does. Start prepares a frozen base and a hidden
 * dragon; LineScript's LoadingAppear lets the base run, and an event inside its opening animation
 * fades the dragon in. ActionDown then lights parts and ActionUp returns them to rest, both
 * through TweenPart, which fades the alpha of the track entries stored by Start. Start must
 * therefore have run before the first press arrives.
 */
#include "modes/free/DragonScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/tween/Tweens.h"
#include "modes/free/ActionScript.h"
#include "modes/free/LineScript.h"
#include "shell/Utils.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::FreeMode {
namespace {

using A = DragonAction::ActionType;

constexpr float kQuick = 0.25f;
constexpr float kSlow = 0.5f;
constexpr float kLit = 1;
// The wings of the four movements light only partly.
constexpr float kWingsOfMovement = 0.6f;

}  // namespace

// This is not the set of actions that light everything: Cuddle, FollowMe and Fun light all parts
// in LightParts yet keep the green face.
bool DragonScript::HasRedFace(A action) {
  switch (action) {
    case A::FlyLow:
    case A::Roar:
    case A::SpitFire:
    case A::Attack:
    case A::Escape:
    case A::AvoidObstacle:
    case A::Scary:
    case A::Reject:
      return true;
    default:
      return false;
  }
}

void DragonScript::Start() {
  Engine::AnimationState& base = baseSkel->GetState();
  auto appear = base.SetAnimation(0, APPEAR_ANIM, false);
  // The callback is held by the track entry, so it carries a Ref and checks it instead of relying
  // on this component still existing.
  Engine::Ref<DragonScript> self(this);
  appear->event.Subscribe([self](Engine::TrackEntry&, const Engine::FigureEvent& e) {
    DragonScript* dragon = self.Get();
    if (dragon && e.name == APPEAR_EVENT)
      dragon->dragonFader->FadeInWithCustomTime(APPEAR_FADE_TIME, 1, Engine::Ease::InOutQuad);
  });
  base.AddAnimation(0, LOOP_ANIM, true, 0);
  // Holds the base at the start of its opening until LoadingAppear sets the scale to 1.
  baseSkel->timeScale = 0;

  dragonFader->FadeOutImmediately();
  Engine::AnimationState& dragon = dragonSkel->GetState();
  dragon.SetAnimation(SETUP_TRACK, SETUP_ANIM, true);
  // Separate tracks let the alpha of one part change alone; the entries are kept because TweenPart
  // writes to them later.
  bodyEntry = dragon.SetAnimation(BODY_TRACK, BODY_ANIM, true);
  wingsEntry = dragon.SetAnimation(WINGS_TRACK, WINGS_ANIM, true);
  tailEntry = dragon.SetAnimation(TAIL_TRACK, TAIL_ANIM, true);
  bodyEntry->alpha = BODY_ALPHA;
  wingsEntry->alpha = WINGS_ALPHA;
  tailEntry->alpha = TAIL_ALPHA;
}

void DragonScript::OnEnable() {
  subscriptions_.Add(LineScript::LoadingAppear, [this] { baseSkel->timeScale = 1; });
  subscriptions_.Add(ActionScript::ActionDown, [this](A action) { OnActionDown(action); });
  subscriptions_.Add(ActionScript::ActionUp, [this](A) { OnActionUp(); });
}

void DragonScript::OnDisable() { subscriptions_.Clear(); }

void DragonScript::OnActionDown(A action) {
  isSendingAnim = true;
  baseSkel->GetState().SetAnimation(0, SENDING_ANIM, true);
  LightParts(action);
  if (HasRedFace(action)) SetFace(EYE_RED_ATTACHMENT, MOUTH_RED_ATTACHMENT);
}

void DragonScript::LightParts(A action) {
  bool body = false, tail = false, wings = false, head = false;
  float wingsAlpha = kLit, wingsTime = kSlow;
  switch (action) {
    // Left, for example, takes the body from 0.3 to 1 and the wings from 0.1 to 0.6 in 0.25 s, and
    // the tail from 0.1 to 1 in 0.5 s.
    case A::Up:
    case A::Down:
    case A::Left:
    case A::Right:
      body = tail = wings = true;
      wingsAlpha = kWingsOfMovement;
      wingsTime = kQuick;
      break;
    case A::Wings:
      wings = true;
      break;
    case A::Fly:
    case A::FlyLow:
      body = tail = wings = true;
      break;
    case A::WagTail:
    case A::TailLeft:
    case A::TailRight:
      tail = true;
      break;
    case A::LedFlashing:
      head = true;
      break;
    case A::Roar:
      wings = head = true;
      break;
    case A::SpitFire:
    case A::Attack:
    case A::Cuddle:
    case A::FollowMe:
    case A::Escape:
    case A::AvoidObstacle:
    case A::Fun:
    case A::Scary:
    case A::Reject:
      body = tail = wings = head = true;
      break;
    case A::None:
      break;
  }
  if (body) TweenPart(bodyEntry, bodyTweenId, kLit, kQuick);
  if (tail) TweenPart(tailEntry, tailTweenId, kLit, kSlow);
  if (wings) TweenPart(wingsEntry, wingsTweenId, wingsAlpha, wingsTime);
  if (head) dragonSkel->GetState().SetAnimation(HEAD_TRACK, HEAD_ANIM, false);
}

void DragonScript::OnActionUp() {
  // An ActionUp with no press before it must not restart the loop.
  if (isSendingAnim) {
    isSendingAnim = false;
    baseSkel->GetState().SetAnimation(0, LOOP_ANIM, true);
  }
  TweenPart(bodyEntry, bodyTweenId, BODY_ALPHA, kQuick);
  TweenPart(tailEntry, tailTweenId, TAIL_ALPHA, kSlow);
  TweenPart(wingsEntry, wingsTweenId, WINGS_ALPHA, kSlow);
  SetFace(EYE_GREEN_ATTACHMENT, MOUTH_GREEN_ATTACHMENT);
  dragonSkel->GetState().SetEmptyAnimation(HEAD_TRACK, HEAD_MIX);
}

void DragonScript::SetFace(const char* eye, const char* mouth) {
  dragonSkel->SetAttachment(EYE_SLOT, eye);
  for (int light = 1; light <= MOUTH_LIGHTS; ++light) {
    // The digit is a string so that + joins text: light 2 puts luce-bocca-verde2 or
    // luce-bocca-rossa2 in slot luce-bocca2.
    const std::string digit = std::to_string(light);
    dragonSkel->SetAttachment(MOUTH_SLOT + digit, mouth + digit);
  }
}

void DragonScript::TweenPart(const std::shared_ptr<Engine::TrackEntry>& entry, Engine::TweenId& tweenId, float alpha,
                             float duration) {
  // Two running tweens would both write the same alpha, so the old one is cancelled first. tweenId
  // is a reference, which leaves the new id in the member for the next call.
  if (tweenId && Utils::isTweening(tweenId)) Engine::Tweens::Cancel(tweenId);
  tweenId = Engine::Tweens::To(
                &dragonSkel->gameObject(), [entry] { return entry->alpha; }, [entry](float a) { entry->alpha = a; },
                alpha, duration)
                .SetEase(Engine::Ease::InOutQuad)
                .Id();
}

}  // namespace Tarnvale::FreeMode
