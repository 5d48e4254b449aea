/*
 * Turns calls on the handle into changes of the live record. Each setter looks the record up by id
 * again instead of holding a pointer, and returns the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"

namespace Engine {

static_assert(Tween::kForever == TweenRecord::kForever);

bool Tween::IsRunning() const { return Tweens::IsTweening(id_); }

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = Tweens::Find(id_)) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (auto* r = Tweens::Find(id_)) r->delay = SecondsToTicks(std::max(0.0, seconds));
  return *this;
}

Tween& Tween::SetRepeat(int times) {
  // -5 is stored as kForever, 0 as 1 and 3 as 3.
  if (auto* r = Tweens::Find(id_)) r->cycles = times < 0 ? TweenRecord::kForever : std::max(1, times);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* r = Tweens::Find(id_)) r->onComplete = std::move(fn);
  return *this;
}

void Tween::Cancel() { Tweens::Cancel(id_); }

}  // namespace Engine
