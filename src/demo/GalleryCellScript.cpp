/*
 * Update polls the entry on track 0 and calls PlayNext when it is gone or has been shown long
 * enough. Start fills the list of names that PlayNext walks, while the event subscription lasts
 * from OnEnable to OnDisable.
 */
#include "demo/GalleryCellScript.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Tarnvale::Demo {

void GalleryCellScript::OnEnable() {
  if (!figure) return;
  eventSubscription_ = figure->GetState().event.Subscribe(
      [this](Engine::TrackEntry&, const Engine::FigureEvent& e) { ShowEvent(e.name); });
}

void GalleryCellScript::OnDisable() { eventSubscription_.Unsubscribe(); }

void GalleryCellScript::Start() {
  if (!figure) return;
  for (const auto& animation : figure->Data().Animations()) animations_.push_back(animation.name);
  ShowEvent("");
  PlayNext();
}

void GalleryCellScript::Update() {
  if (!figure || animations_.empty()) return;
  auto entry = figure->GetState().GetCurrent(0);
  const double shown = Engine::Time::Seconds() - startedAt_;
  // An animation of 0.4 s holds the cell for 1.5 s and one of 2 s for 2 s; with no entry the next
  // starts at once.
  const double length = entry ? std::max<double>(entry->animation.duration, MIN_SHOW_SECONDS) : 0;
  if (!entry || shown >= length) PlayNext();
}

void GalleryCellScript::PlayNext() {
  if (animations_.empty()) {
    if (animationText) animationText->text = "no animations";
    return;
  }
  current_ = animations_[next_];
  // Wraps at the end: three animations give 0, 1, 2, 0.
  next_ = (next_ + 1) % animations_.size();
  figure->SetToSetupPose();
  figure->GetState().SetAnimation(0, current_, false);
  startedAt_ = Engine::Time::Seconds();
  if (animationText) animationText->text = "animation: " + current_;
}

void GalleryCellScript::ShowEvent(const std::string& name) {
  lastEvent_ = name;
  if (eventText) eventText->text = "event: " + (name.empty() ? std::string("-") : name);
}

}  // namespace Tarnvale::Demo
