// The steps the programs of both programming activities share: the input blocker that
// goes up over everything the child edits while a program plays, and the program's
// line in the log of the authoring run.
#pragma once

#include <string>
#include <vector>

namespace Engine {
class Component;
class Image;
}  // namespace Engine

namespace Tarnvale::ProgramSteps {

inline constexpr const char* EMPTY_PROGRAM_LOG = "No instructions in the program";

// Puts the blocker on top of its siblings and lets it take the hits; throws
// std::runtime_error naming the program when it has none.
void RaiseBlocker(Engine::Image* blocker, const Engine::Component& program);
void LowerBlocker(Engine::Image* blocker);
// In the authoring run only: `prefix` and the blocks as given, separated by ", "; an
// empty program is "No instructions in the program" alone.
void LogProgram(const std::string& prefix, const std::vector<std::string>& blocks);

}  // namespace Tarnvale::ProgramSteps
