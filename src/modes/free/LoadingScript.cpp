/*
 * Turns press and release events into animation and sound on two figures. Start queues the opening
 * and holds it at a zero time scale until LineScript::LoadingAppear lets it run. Each press
 * restarts track 0 and schedules an overlay on track 1; each release cancels that schedule, fades
 * the overlay and plays the discharge. Callbacks that fire later check isActionPressed or
 * loadCompleteRaised before they act.
 */
#include "modes/free/LoadingScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/figure/Figure.h"
#include "modes/free/ActionScript.h"
#include "modes/free/GameControllerScript.h"
#include "modes/free/LineScript.h"

namespace Tarnvale::FreeMode {

void LoadingScript::Start() {
  Engine::AnimationState& state = mySkel->GetState();
  state.SetAnimation(0, APPEAR_ANIM, false);
  auto loop = state.AddAnimation(0, LOOP_ANIM, true, 0);
  // "loop" comes back after every press; only its first start ends the opening.
  Engine::Ref<LoadingScript> self(this);
  loop->start.Subscribe([self](Engine::TrackEntry&) {
    LoadingScript* loading = self.Get();
    if (!loading || loading->loadCompleteRaised) return;
    // Set before raising, so a listener that leads back here can't raise the event twice.
    loading->loadCompleteRaised = true;
    LoadComplete.Raise();
  });
  mySkel->timeScale = 0;
  loadActionSkel->GetState().SetAnimation(0, LOAD_ACTION_OFF_ANIM, false);
}

void LoadingScript::OnEnable() {
  subscriptions_.Add(LineScript::LoadingAppear, [this] { mySkel->timeScale = 1; });
  subscriptions_.Add(ActionScript::ActionDown, [this](DragonAction::ActionType action) { OnActionDown(action); });
  subscriptions_.Add(ActionScript::ActionUp, [this](DragonAction::ActionType) { OnActionUp(); });
}

void LoadingScript::OnDisable() { subscriptions_.Clear(); }

void LoadingScript::OnActionDown(DragonAction::ActionType action) {
  isActionPressed = true;
  mySkel->GetState().SetAnimation(0, START_ANIM, false);
  if (const auto picture = DragonAction::GetAttachmentFromActionType(action))
    loadActionSkel->SetAttachment(LOAD_ACTION_SLOT, LOAD_ACTION_ATTACHMENT_PREFIX + *picture);
  loadActionSkel->GetState().SetAnimation(0, LOAD_ACTION_ON_ANIM, false);
  // A press that follows another without a release leaves just one pending overlay.
  StopCoroutine(sendingCoroutine);
  sendingCoroutine = StartCoroutine(SendingCoroutine());
  stopLoadSound->SetVolume(0);
  startLoadSound->SetVolume(1);
  startLoadSound->Play();
}

Engine::Routine LoadingScript::SendingCoroutine() {
  co_await Engine::WaitForSeconds(GameControllerScript::SENDING_DURATION);
  mySkel->GetState().SetAnimation(1, SENDING_ADD, true);
}

void LoadingScript::OnActionUp() {
  isActionPressed = false;
  StopCoroutine(sendingCoroutine);
  Engine::AnimationState& state = mySkel->GetState();
  // The indicator empties from the point it had reached, and so does its sound.
  const auto current = state.GetCurrent(0);
  // Mirrors the charge: released at 0.4 s, "stop" starts at 1.5 - 0.4 = 1.1 and has 0.4 s left to
  // play. A hold of 3 s is capped at 1.5, so "stop" plays from 0.
  const double t = std::min<double>(current ? current->trackTime : 0, LOADING_DURATION);
  const double from = LOADING_DURATION - t;
  auto stop = state.SetAnimation(0, STOP_ANIM, false);
  stop->trackTime = from;
  state.SetEmptyAnimation(1, SENDING_MIX);
  Engine::Ref<LoadingScript> self(this);
  stop->complete.Subscribe([self](Engine::TrackEntry&) {
    LoadingScript* loading = self.Get();
    // After a new press, track 0 belongs to "start", which the old discharge must not replace.
    if (loading && !loading->isActionPressed) loading->mySkel->GetState().SetAnimation(0, LOOP_ANIM, true);
  });
  loadActionSkel->GetState().SetAnimation(0, LOAD_ACTION_OFF_ANIM, false);
  startLoadSound->SetVolume(0);
  stopLoadSound->Stop();
  stopLoadSound->SetTime(from);
  stopLoadSound->SetVolume(DISCHARGE_VOLUME);
  stopLoadSound->Play();
}

}  // namespace Tarnvale::FreeMode
