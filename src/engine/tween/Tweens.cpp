/*
 * Runs the tweens from one pool of records. The public starters wrap their setter or function in a
 * TweenRecord, and Start stamps it with owner, time and frame and adds it to the pool. Once a
 * frame Advance walks the pool in creation order and sends each due record to StepValue or
 * StepCall, which run the callbacks through Lifecycle::Guard. Releases made during that walk leave
 * the record in place until the pass closes, and the step functions rely on this when they use a
 * record after a callback.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Statics.h"
#include "engine/tween/TweenPool.h"

namespace Engine {
namespace {

struct State {
  TweenPool pool;
  State() {
    // Capturing this works because the one State is the static inside S().
    Statics::OnReset([this] { pool.Clear(); });
  }
};

State& S() {
  static State s;
  return s;
}

Ticks DurationTicks(double seconds) { return SecondsToTicks(std::max(0.0, seconds)); }

// The end value is handed over as it was given, not as from + (to - from) * 1, which
// can miss it by a rounding error.
template <class T>
T Interpolate(const T& from, const T& to, float eased) {
  return eased == 1.0f ? to : Lerp(from, to, eased);
}

TweenRecord ValueRecord(double seconds, std::function<void(float)> apply) {
  TweenRecord r;
  r.kind = TweenRecord::Kind::Value;
  r.duration = DurationTicks(seconds);
  r.apply = std::move(apply);
  return r;
}

template <class T>
TweenRecord FromTo(T from, T to, double seconds, std::function<void(T)> setter) {
  // Checked here so that the error reaches the code starting the tween, before any record exists.
  if (!setter) throw std::invalid_argument("A value tween needs a setter.");
  return ValueRecord(seconds,
                     [from, to, setter = std::move(setter)](float eased) { setter(Interpolate(from, to, eased)); });
}

template <class T>
TweenRecord FromCurrent(std::function<T()> getter, std::function<void(T)> setter, T to, double seconds) {
  if (!getter || !setter) throw std::invalid_argument("A value tween needs a getter and a setter.");
  // The start value lives inside the closure and is empty until the first step, which comes only
  // after the delay. Later cycles reuse it, so a repeated tween starts again from the same value
  // rather than from where the last run ended.
  return ValueRecord(seconds, [getter = std::move(getter), setter = std::move(setter), to,
                               from = std::optional<T>()](float eased) mutable {
    if (!from) from = getter();
    setter(Interpolate(*from, to, eased));
  });
}

GameObject* RequireObject(GameObject* object, const char* what) {
  if (!object) throw std::invalid_argument(std::string(what) + " needs an object.");
  return object;
}

TweenRecord CallRecord(int times, double seconds, std::function<void()> fn) {
  if (!fn) throw std::invalid_argument("A delayed call needs a function.");
  TweenRecord r;
  r.kind = TweenRecord::Kind::Call;
  r.duration = DurationTicks(seconds);
  r.cycles = times < 0 ? TweenRecord::kForever : times;
  r.call = std::move(fn);
  return r;
}

// Whether the record `id` still runs after a callback had its say.
bool StillRunning(TweenId id) {
  const TweenRecord* r = S().pool.Find(id);
  return r && r->OwnerAlive();
}

void Finish(TweenId id) {
  TweenPool& pool = S().pool;
  // No null check: StepValue calls this only after StillRunning has found the record.
  TweenRecord& r = *pool.Find(id);
  pool.Release(id);
  // The record stays in place until the pass closes, so its callback can run from there.
  if (r.onComplete && r.OwnerAlive()) Lifecycle::Guard(r.onComplete);
}

void StepValue(TweenId id, TweenRecord& r, Ticks elapsed) {
  // A zero duration is done at its first step, which also keeps the modulo and division below from
  // dividing by zero.
  const bool done = r.duration == 0 || (r.cycles != TweenRecord::kForever && elapsed >= r.cycles * r.duration);
  if (done) {
    // The end is applied as a plain 1, past the ease, so Interpolate hands over the exact end
    // value.
    Lifecycle::Guard([&] { r.apply(1.0f); });
    // The setter may have cancelled this tween or destroyed its owner; then there is no
    // completion.
    if (StillRunning(id)) Finish(id);
    return;
  }
  // Time within the current cycle. With a duration of 100 ticks and 3 cycles, 250 elapsed gives 50
  // and a progress of 0.5; at 300 the tween is done. At 100 the remainder is 0, so a new cycle
  // opens on the start value.
  const Ticks into = elapsed % r.duration;
  const float progress = static_cast<float>(static_cast<double>(into) / static_cast<double>(r.duration));
  Lifecycle::Guard([&] { r.apply(ApplyEase(r.ease, progress)); });
}

void StepCall(TweenId id, TweenRecord& r, Ticks elapsed) {
  // Due times are counted from the start, not from the previous call, so a late frame does not
  // push later calls back. With a duration of 100 and one call made, 350 elapsed runs the second
  // call now and leaves the third to the next frame.
  if (elapsed < (r.calls + 1) * r.duration) return;
  ++r.calls;
  if (r.cycles != TweenRecord::kForever && r.calls >= r.cycles) {
    // The last call is the completion: the record goes first.
    S().pool.Release(id);
    Lifecycle::Guard(r.call);
    if (r.onComplete && r.OwnerAlive()) Lifecycle::Guard(r.onComplete);
    return;
  }
  Lifecycle::Guard(r.call);
}

}  // namespace

void Tweens::Install() {
  // Builds the state now, so its reset handler is registered before the first frame.
  S();
  Application::SetHook(Phase::Tweens, "tweens", [] { Advance(); });
}

Tween Tweens::Start(GameObject* owner, TweenRecord record) {
  // Kept beside the weak reference because an owner that has vanished would otherwise look like no
  // owner at all.
  record.hasOwner = owner != nullptr;
  record.owner.Reset(owner);
  record.start = Time::NowTicks();
  record.startFrame = Time::FrameCount();
  return Tween(S().pool.Add(std::move(record)));
}

TweenRecord* Tweens::Find(TweenId id) { return S().pool.Find(id); }

Tween Tweens::Value(GameObject* owner, float from, float to, double seconds, std::function<void(float)> setter) {
  return Start(owner, FromTo(from, to, seconds, std::move(setter)));
}
Tween Tweens::Value(GameObject* owner, Vec3 from, Vec3 to, double seconds, std::function<void(Vec3)> setter) {
  return Start(owner, FromTo(from, to, seconds, std::move(setter)));
}
Tween Tweens::Value(GameObject* owner, Color from, Color to, double seconds, std::function<void(Color)> setter) {
  return Start(owner, FromTo(from, to, seconds, std::move(setter)));
}

Tween Tweens::To(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                 double seconds) {
  return Start(owner, FromCurrent(std::move(getter), std::move(setter), to, seconds));
}
Tween Tweens::To(GameObject* owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                 double seconds) {
  return Start(owner, FromCurrent(std::move(getter), std::move(setter), to, seconds));
}
Tween Tweens::To(GameObject* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 double seconds) {
  return Start(owner, FromCurrent(std::move(getter), std::move(setter), to, seconds));
}

// The object owns these tweens, so it is alive whenever they advance.
Tween Tweens::MoveLocal(GameObject* object, Vec3 to, double seconds) {
  Transform& t = RequireObject(object, "MoveLocal")->transform;
  return To(
      object, std::function<Vec3()>([&t] { return t.localPosition; }), [&t](Vec3 v) { t.localPosition = v; }, to,
      seconds);
}
Tween Tweens::ScaleLocal(GameObject* object, Vec3 to, double seconds) {
  Transform& t = RequireObject(object, "ScaleLocal")->transform;
  return To(
      object, std::function<Vec3()>([&t] { return t.localScale; }), [&t](Vec3 v) { t.localScale = v; }, to, seconds);
}
Tween Tweens::RotateLocal(GameObject* object, float degrees, double seconds) {
  Transform& t = RequireObject(object, "RotateLocal")->transform;
  return To(
      object, std::function<float()>([&t] { return t.localRotation; }), [&t](float v) { t.localRotation = v; }, degrees,
      seconds);
}

Tween Tweens::DelayedCall(GameObject* owner, double seconds, std::function<void()> fn) {
  return Start(owner, CallRecord(1, seconds, std::move(fn)));
}

Tween Tweens::RepeatCall(GameObject* owner, int times, double seconds, std::function<void()> fn) {
  // The empty handle carries the zero id, which matches no record, so options chained to it have
  // no effect.
  if (times == 0) return Tween();
  return Start(owner, CallRecord(times, seconds, std::move(fn)));
}

bool Tweens::IsTweening(TweenId id) { return StillRunning(id); }

bool Tweens::IsTweening(const GameObject* owner) {
  if (!owner) return false;
  bool found = false;
  S().pool.ForEachLive([&](TweenId, const TweenRecord& r) {
    // The walk cannot stop early, so found only spares the remaining comparisons.
    if (!found && r.hasOwner && r.owner.Get() == owner && r.OwnerAlive()) found = true;
  });
  return found;
}

std::size_t Tweens::RunningCount() {
  std::size_t n = 0;
  // Records whose owner is gone stay in the pool until the next Advance, so they are left out
  // here.
  S().pool.ForEachLive([&](TweenId, const TweenRecord& r) { n += r.OwnerAlive() ? 1 : 0; });
  return n;
}

void Tweens::Cancel(TweenId id) { S().pool.Release(id); }

void Tweens::Cancel(const GameObject* owner) {
  // A null owner would otherwise match the records whose owner no longer exists.
  if (!owner) return;
  // Collected first, since records must not be released during ForEachLive.
  std::vector<TweenId> ids;
  S().pool.ForEachLive([&](TweenId id, const TweenRecord& r) {
    if (r.hasOwner && r.owner.Get() == owner) ids.push_back(id);
  });
  for (TweenId id : ids) S().pool.Release(id);
}

void Tweens::CancelAll() { S().pool.ReleaseAll(); }

void Tweens::Advance() {
  TweenPool& pool = S().pool;
  const Ticks now = Time::NowTicks();
  const std::int64_t frame = Time::FrameCount();
  // Closes the pass on every way out of the function, an exception included.
  struct PassScope {
    TweenPool& pool;
    explicit PassScope(TweenPool& p) : pool(p) { pool.BeginPass(); }
    ~PassScope() { pool.EndPass(); }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
  } scope(pool);

  // Read once, so tweens added by callbacks lie beyond the end of this walk.
  const std::size_t count = pool.OrderSize();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenId id = pool.OrderAt(i);
    TweenRecord* r = pool.Find(id);
    // Skips records that have ended, and those made earlier in this same frame.
    if (!r || r->startFrame >= frame) continue;
    // Tested before the delay, so a waiting tween also goes as soon as its owner does.
    if (!r->OwnerAlive()) {
      pool.Release(id);
      continue;
    }
    // Negative while the delay lasts: start 1000, delay 200 and now 1150 give -50.
    const Ticks elapsed = now - r->start - r->delay;
    if (elapsed < 0) continue;
    if (r->kind == TweenRecord::Kind::Value)
      StepValue(id, *r, elapsed);
    else
      StepCall(id, *r, elapsed);
  }
}

}  // namespace Engine
