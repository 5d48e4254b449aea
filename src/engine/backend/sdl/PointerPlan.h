// PointerPlan: the desktop's development options --tap and --hold, a finger of the
// developer's own for screenshots and for looking at a held button. Each tap presses the
// object of its name and lets go a frame later; then the hold presses its object and
// never lets go. A step waits until its object can take the press: an active object of
// that name whose centre is covered by nothing but itself and what it holds (no popup
// over it, no overlay that keeps the touch away). What the plan does reaches the app
// through the input feed, as the mouse does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine::Sdl {

class PointerPlan {
 public:
  PointerPlan(std::vector<std::string> taps, std::string hold);

  // The screen centre (pixels, y up) of the active object of `name` when a press there
  // would reach it: nothing but itself and what it holds covers it. None otherwise.
  static std::optional<Vec2> PressPoint(const std::string& name);

  // Before a frame: feeds the next step when its object can take it.
  void BeforeFrame();
  // After the frame: notes when the hold's press went in.
  void AfterFrame();

  bool HasHold() const { return !hold_.empty(); }
  // The time of the frame the hold pressed in; none before.
  std::optional<Ticks> HeldSince() const { return heldSince_; }

 private:
  enum class Stage { Waiting, Pressed, Done };

  // The name of the step under way, or none when every step is done.
  const std::string* Current() const;

  std::vector<std::string> taps_;
  std::string hold_;
  std::size_t next_ = 0;  // taps_[0..] then the hold
  Stage stage_ = Stage::Waiting;
  bool pressedThisFrame_ = false;
  std::optional<Ticks> heldSince_;
};

}  // namespace Engine::Sdl
