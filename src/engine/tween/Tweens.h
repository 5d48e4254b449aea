// The tween manager: value tweens of floats, points and colours through a setter,
// tweens of an object's local position, scale and rotation, delayed and repeated calls;
// queries and cancellation by id, by owner or all at once.
//
// Timing. Tweens advance in the tween phase of the frame (after routines). A tween
// started in frame k, or between frames k and k+1, first advances in frame k+1; its
// progress is the time elapsed since it started (less its delay) over its duration, in
// whole ticks, so it cannot drift; it finishes in the first frame whose time is at
// least start + delay + duration, with the end value applied exactly. A delayed call
// of 0 s therefore runs in the next frame's tween phase. A finished tween is removed
// before its completion callback runs, so IsTweening(id) is false inside it.
//
// Owners. A tween may be bound to an owner object (held weakly); once the owner is
// destroyed the tween ends silently, without its callbacks. Owner-less tweens serve
// static services.
//
// Callbacks may start, cancel or cancel all tweens, the running one included. A tween
// cancelled while the tweens advance runs none of its callbacks after that; a tween
// started meanwhile begins to advance in the next frame.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

namespace Engine {

class GameObject;
struct TweenRecord;

class Tweens {
 public:
  // Hooks the tweens into the frame loop.
  static void Install();

  // From `from` to `to` over `seconds`; the setter gets each frame's value (linear
  // unless an ease is set).
  static Tween Value(GameObject* owner, float from, float to, double seconds, std::function<void(float)> setter);
  static Tween Value(GameObject* owner, Vec3 from, Vec3 to, double seconds, std::function<void(Vec3)> setter);
  static Tween Value(GameObject* owner, Color from, Color to, double seconds, std::function<void(Color)> setter);
  // From the current value, read with `getter` when the tween begins (after its delay).
  static Tween To(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                  double seconds);
  static Tween To(GameObject* owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                  double seconds);
  static Tween To(GameObject* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                  double seconds);

  // The object's transform from its current value (when the tween begins) to `to`;
  // the object is the owner.
  static Tween MoveLocal(GameObject* object, Vec3 to, double seconds);
  static Tween ScaleLocal(GameObject* object, Vec3 to, double seconds);
  static Tween RotateLocal(GameObject* object, float degrees, double seconds);

  // Calls fn once, `seconds` from now.
  static Tween DelayedCall(GameObject* owner, double seconds, std::function<void()> fn);
  // Calls fn every `seconds`, `times` times (Tween::kForever: until cancelled; 0: nothing
  // starts and the handle is empty). At most one call falls in a frame, so an interval
  // shorter than a frame calls once a frame.
  static Tween RepeatCall(GameObject* owner, int times, double seconds, std::function<void()> fn);

  // Whether the tween runs (waiting on its delay counts as running).
  static bool IsTweening(TweenId id);
  // Whether some tween of this owner runs.
  static bool IsTweening(const GameObject* owner);
  static std::size_t RunningCount();

  static void Cancel(TweenId id);
  // Cancels every tween bound to this owner (not those of its children).
  static void Cancel(const GameObject* owner);
  static void CancelAll();

 private:
  friend class Tween;
  static TweenRecord* Find(TweenId id);
  static Tween Start(GameObject* owner, TweenRecord record);
  static void Advance();
};

}  // namespace Engine
