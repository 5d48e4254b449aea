// The frame loop. One frame runs, in this fixed order:
//   1. input is polled                      (hook PollInput: the backend)
//   2. time advances
//   3. Start runs for components that are new or newly enabled
//   4. physics steps and reports contacts   (hook Physics)
//   5. the pointer event system dispatches  (hook PointerEvents)
//   6. Update
//   7. routines resume
//   8. tweens advance                       (hook Tweens)
//   9. figures advance and fire their events (hook Figures)
//  10. LateUpdate
//  11. deferred destruction
//  12. scene loads that are due
//  13. the backend renders                  (hook Render)
// Physics comes before the pointer events so that a tap hits world objects where this
// frame's step has put them, and before Update so that components see its contacts.
// Modules install their hooks; the loop itself knows nothing of them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Time.h"

namespace Engine {

enum class Phase { PollInput, Physics, PointerEvents, Tweens, Figures, Render };

class Application {
 public:
  // Installs (or replaces) the hook called `key` in a phase. Hooks survive Reset.
  static void SetHook(Phase phase, const std::string& key, std::function<void()> hook);
  static void RemoveHook(Phase phase, const std::string& key);

  static void RunFrame(Ticks delta);
  static bool InFrame();

  // Destroys every scene object (with their callbacks), clears routines and the
  // lifecycle lists, resets every registered static state, the clock and the log.
  static void Reset();
};

}  // namespace Engine
