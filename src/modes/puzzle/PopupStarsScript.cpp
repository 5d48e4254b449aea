/*
 * Plays the stars of a popup as a chain driven by animation events. Show resets all the stars to a
 * frozen appearance and starts the first one; from then on each star's own figure events start the
 * next, so no timer is involved. The hide methods only fade the stars and leave their animations
 * alone.
 */
#include "modes/puzzle/PopupStarsScript.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/figure/Figure.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::PuzzleMode {

bool PopupStarsScript::IsPanelOpen() {
  const auto* panel = EndLevelPopupPanelScript::Instance();
  return panel && panel->IsOpen();
}

void PopupStarsScript::ShowStars(int number, bool playsfx) { Show(number, playsfx, false); }

void PopupStarsScript::ShowStarsImmediately(int number, bool playsfx) { Show(number, playsfx, true); }

void PopupStarsScript::Show(int number, bool playsfx, bool immediately) {
  for (int i = 0; i < STAR_COUNT; ++i) {
    if (Engine::Figure* star = stars[i].Get()) {
      auto& tracks = star->GetState();
      // No mixing, so a star shown before does not blend out of its old pose.
      tracks.SetAnimation(0, APPEAR_ANIM, false)->mixDuration = 0;
      tracks.AddAnimation(0, LOOP_ANIM, true, 0);
      star->timeScale = 0;
    }
    if (SkeletonFaderScript* fader = starFaders[i].Get()) {
      if (immediately)
        fader->FadeInImmediately();
      else
        fader->FadeIn();
    }
  }
  // Turns a count into the last index: 2 gives 1, 5 is capped to 2, and 0 gives -1, which lights
  // nothing.
  const int last = std::min(number, STAR_COUNT) - 1;
  if (last >= 0) Activate(0, last, playsfx);
}

void PopupStarsScript::Activate(int index, int last, bool playsfx) {
  Engine::Figure* star = stars[index].Get();
  if (!star) return;
  star->timeScale = 1;
  const bool hasFollower = index < last;
  // A silent last star has nothing to do on its events, so it needs no listener.
  if (!hasFollower && !playsfx) return;
  auto current = star->GetState().GetCurrent(0);
  if (!current) return;
  const bool appearSound = playsfx && index == 0;
  // The event may arrive after this component is gone, so the handler holds a Ref and tests it
  // first.
  Engine::Ref<PopupStarsScript> self(this);
  current->event.Subscribe(
      [self, index, last, playsfx, appearSound](Engine::TrackEntry&, const Engine::FigureEvent& e) {
        if (!self) return;
        if (e.name == SFX_APPEAR_EVENT) {
          if (appearSound && IsPanelOpen() && self->starAppearAudioSource) self->starAppearAudioSource->Play();
        } else if (e.name == SFX_ACTIVE_EVENT) {
          // Kept outside the sound conditions, so the chain runs on when the stars are silent or
          // the panel has closed.
          if (index < last) self->Activate(index + 1, last, playsfx);
          if (playsfx && IsPanelOpen()) AudioManager::SfxPlayer().Play(SfxKeys::STAR);
        }
      });
}

void PopupStarsScript::HideStars() {
  for (auto& fader : starFaders)
    if (fader) fader->FadeOut();
}

void PopupStarsScript::HideStarsImmediately() {
  for (auto& fader : starFaders)
    if (fader) fader->FadeOutImmediately();
}

}  // namespace Tarnvale::PuzzleMode
