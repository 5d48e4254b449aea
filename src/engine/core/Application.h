// The frame loop. One frame runs, in this fixed order:
//   1. input is polled                      (hook PollInput: the backend)
//   2. time advances
//   3. Start runs for components that are new or newly enabled
//   4. the pointer event system dispatches  (hook PointerEvents)
//   5. Update
//   6. routines resume
//   7. tweens advance                       (hook Tweens)
//   8. figures advance and fire their events (hook Figures)
//   9. LateUpdate
//  10. deferred destruction
//  11. scene loads that are due
//  12. the backend renders                  (hook Render)
// Modules install their hooks; the loop itself knows nothing of them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Time.h"

namespace Engine {

enum class Phase { PollInput, PointerEvents, Tweens, Figures, Render };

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
