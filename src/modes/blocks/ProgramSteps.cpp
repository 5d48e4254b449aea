/*
 * Switches the shared input blocker on and off around a program's run, and writes the program to
 * the log as one line.
 */
#include "modes/blocks/ProgramSteps.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/ui/Image.h"

namespace Tarnvale::ProgramSteps {

void RaiseBlocker(Engine::Image* blocker, const Engine::Component& program) {
  if (!blocker) throw std::runtime_error("Sequence <" + program.Name() + "> has no input blocker.");
  // Order among siblings decides what is hit first, so the blocker has to come last to cover them.
  blocker->gameObject().SetAsLastSibling();
  blocker->raycastTarget = true;
}

void LowerBlocker(Engine::Image* blocker) {
  if (blocker) blocker->raycastTarget = false;
}

void LogProgram(const std::string& prefix, const std::vector<std::string>& blocks) {
  if (!Engine::Platform::IsEditor()) return;
  if (blocks.empty()) {
    Engine::Log::Write(EMPTY_PROGRAM_LOG);
    return;
  }
  std::string line = prefix;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // The separator goes before every block but the first: "P: " with a and b gives "P: a, b".
    if (i > 0) line += ", ";
    line += blocks[i];
  }
  Engine::Log::Write(line);
}

}  // namespace Tarnvale::ProgramSteps
