// Tween: the handle that starting a tween or a delayed call returns. It carries the
// id and sets the options of the running tween, chained after the start:
//
//   fadeId = Tweens::Value(owner, 0.f, 1.f, 0.2, setAlpha).SetEase(Ease::InOutQuad).Id();
//
// A handle outlives its tween harmlessly: once the tween has finished or was
// cancelled, the setters do nothing.
#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace Engine {

class Tween {
 public:
  // Repeat count of a tween that runs until it is cancelled.
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(TweenId id) : id_(id) {}

  TweenId Id() const { return id_; }
  bool IsRunning() const;

  Tween& SetEase(Ease ease);
  // Waits this long before the tween begins (for a repeated call: before the first
  // interval starts).
  Tween& SetDelay(double seconds);
  // Runs the tween `times` times in all, each run starting again from the start value;
  // kForever (any negative count): until cancelled; 0 counts as 1. For a repeated
  // call, the number of calls.
  Tween& SetRepeat(int times);
  // Runs once the tween has finished, after it has been removed; never when it was
  // cancelled or its owner destroyed.
  Tween& OnComplete(std::function<void()> fn);
  void Cancel();

 private:
  TweenId id_;
};

}  // namespace Engine
