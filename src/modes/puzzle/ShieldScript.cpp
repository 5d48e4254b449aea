#include "modes/puzzle/ShieldScript.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"

#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"

namespace Tarnvale::PuzzleMode {

void ShieldScript::Awake() {
  AbstractSingletonScript::Awake();
  life_ = 0;
}

void ShieldScript::OnEnable() {
  subscriptions_.Add(GameControllerScript::StartOpening, [this] {
    if (figure) figure->timeScale = 1;
  });
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool) { Recharge(); });
  subscriptions_.Add(GroundScript::Damage, [this] { OnDamage(); });
  subscriptions_.Add(EndLevelPopupPanelScript::ReplayLevel, [this] { Recharge(); });
  subscriptions_.Add(BottomUiScript::StopPuzzle, [this] {
    // The ground may hear the stop first: then it has already left Play and says so.
    const auto* ground = GroundScript::Instance();
    if (ground && (ground->CurrentState() == GroundScript::LevelState::Play || ground->StopInterruptedRun()))
      Recharge();
  });
}

void ShieldScript::OnDisable() { subscriptions_.Clear(); }

void ShieldScript::Start() {
  if (!figure) return;
  auto& tracks = figure->GetState();
  tracks.SetAnimation(0, APPEAR_ANIMATION, false);
  tracks.AddAnimation(0, LOOP_ANIM, true, 0);
  // Frozen on the first frame of its appearance until the scene opens.
  figure->timeScale = 0;
  if (!GameInfo::IsShieldVisibile()) figure->color = figure->color.WithAlpha(0);
}

void ShieldScript::OnDamage() {
  // A life that has ended takes no further hits: the run stops with the fourth.
  if (life_ >= GameControllerScript::LIFE_MAX) return;
  ++life_;
  AudioManager::SfxPlayer().Play(SfxKeys::DAMAGE, DAMAGE_SFX_VOLUME);
  if (figure) {
    auto& tracks = figure->GetState();
    tracks.ClearTrack(0);
    tracks.SetAnimation(0, DAMAGE_ANIM + std::to_string(life_), false);
    tracks.AddAnimation(0, LOOP_ANIM + std::to_string(life_), true, 0);
  }
  if (life_ == GameControllerScript::LIFE_MAX) LifeEnded.Raise();
}

void ShieldScript::Recharge() {
  if (life_ > 0) {
    life_ = std::min(life_, GameControllerScript::LIFE_MAX);
    if (figure) {
      auto& tracks = figure->GetState();
      tracks.SetAnimation(0, LOAD_ANIM + std::to_string(life_), false);
      tracks.AddAnimation(0, LOOP_ANIM, true, 0);
    }
  }
  life_ = 0;
}

}  // namespace Tarnvale::PuzzleMode
