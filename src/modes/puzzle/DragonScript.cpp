/*
 * Plays the dragon's animations and moves its rect, two things that run independently of each
 * other. Track 0 carries flying, turning and attacking, while the wince has DAMAGE_TRACK to itself
 * and so replaces none of them. The direction number kept by SetOrientation completes the names of
 * the attack and flying animations, so the dragon has to be oriented before it attacks.
 */
#include "modes/puzzle/DragonScript.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/HexGrid.h"

namespace Tarnvale::PuzzleMode {

std::string DragonScript::AttackForestEvent(int distance) {
  // A distance of 2 waits for "attack-forest2", while 0 or 5 falls outside the range and waits for
  // "attack-forest3".
  const int k = distance >= FOREST_DISTANCE_MIN && distance <= FOREST_DISTANCE_MAX ? distance : FOREST_DISTANCE_MAX;
  return ATTACK_FOREST_EVENT + std::to_string(k);
}

void DragonScript::Awake() {
  AbstractSingletonScript::Awake();
  rect_ = GetComponent<Engine::RectTransform>();
}

void DragonScript::OnEnable() {
  subscriptions_.Add(GroundScript::Damage, [this] { OnDamage(); });
}

void DragonScript::OnDisable() { subscriptions_.Clear(); }

void DragonScript::SetOrientation(TileDirection direction, bool withAnim) {
  const int f = static_cast<int>(HexGrid::OppositeSide(direction));
  if (figure) {
    auto& tracks = figure->GetState();
    const std::string fly = FLY_ANIM + std::to_string(f);
    // A turn needs a side to start from, so the first orientation goes straight to flying. Going
    // from 2 to 5 plays "rotate2-5" once and then loops "fly5".
    if (withAnim && currentDirection_ > 0) {
      auto turn =
          tracks.SetAnimation(0, ROTATE_ANIM + std::to_string(currentDirection_) + "-" + std::to_string(f), false);
      Engine::Ref<Engine::Figure> self = figure;
      turn->complete.Subscribe([self, fly](Engine::TrackEntry&) {
        if (self) self->GetState().AddAnimation(0, fly, true, 0)->mixDuration = 0;
      });
    } else {
      tracks.SetAnimation(0, fly, true);
    }
  }
  currentDirection_ = f;
}

Engine::Vec2 DragonScript::Position() const { return rect_ ? rect_->anchoredPosition : Engine::Vec2{}; }

void DragonScript::CancelMove() {
  Engine::Tweens::Cancel(moveTween_);
  moveTween_ = {};
}

void DragonScript::SetDragonPosition(Engine::Vec2 position) {
  // A glide still running would overwrite the new position on its next step, so it is cancelled
  // first.
  CancelMove();
  if (rect_) rect_->anchoredPosition = position;
}

void DragonScript::MoveDragonToPosition(Engine::Vec2 position) {
  CancelMove();
  if (!rect_) return;
  Engine::RectTransform* rect = rect_;
  moveTween_ = Engine::Tweens::Value(&gameObject(), Engine::Vec3(rect->anchoredPosition), Engine::Vec3(position),
                                     MOVEMENT_DURATION, [rect](Engine::Vec3 at) { rect->anchoredPosition = at.XY(); })
                   .SetEase(Engine::Ease::InOutQuad)
                   .Id();
}

void DragonScript::Attack(std::function<void()> attackCallback, int distance) {
  if (!figure) return;
  auto& tracks = figure->GetState();
  const std::string direction = std::to_string(currentDirection_);
  auto attack = tracks.SetAnimation(0, ATTACK_ANIM + direction, false);
  // Queued behind the attack, which does not loop, so the dragon goes back to flying on the same
  // side.
  tracks.AddAnimation(0, FLY_ANIM + direction, true, 0);
  // The listener belongs to this attack's own track entry. The awaited event name is worked out
  // now, and the sounds follow a separate event, so they play whatever the distance.
  attack->event.Subscribe([awaited = AttackForestEvent(distance), callback = std::move(attackCallback)](
                              Engine::TrackEntry&, const Engine::FigureEvent& e) {
    if (e.name == SFX_EVENT) {
      AudioManager::SfxPlayer().Play(SfxKeys::MAIN_ROAR, ROAR_SFX_VOLUME);
      AudioManager::SfxPlayer().Play(SfxKeys::DRAGON_ATTACK, ATTACK_SFX_VOLUME);
    } else if (e.name == awaited && callback) {
      callback();
    }
  });
}

void DragonScript::OnDamage() {
  if (!figure) return;
  auto hurt = figure->GetState().SetAnimation(DAMAGE_TRACK, DAMAGE_ANIM, false);
  Engine::Ref<Engine::Figure> self = figure;
  hurt->complete.Subscribe([self](Engine::TrackEntry&) {
    // Emptying the track once the wince completes leaves the figure to track 0 alone.
    if (self) self->GetState().ClearTrack(DAMAGE_TRACK);
  });
}

}  // namespace Tarnvale::PuzzleMode
