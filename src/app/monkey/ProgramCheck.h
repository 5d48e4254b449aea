// ProgramCheck: what is wrong with the program of a programming activity, if anything:
// more blocks than the activity allows, a place with no block, or a block whose index
// is not its place. `Program` is the activity's program script (a singleton with
// InstructionsCount and Instruction); none of it in the scene is nothing wrong.
//
// The places are checked only at rest (`atRest`: no finger on the screen): while a block
// hovers over the puzzle editor, the blocks of the program number themselves by the cell
// they slide to, the gap under the finger included, and take their places in the list
// only once the block is let go.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace Tarnvale::Monkey {

template <class Program>
std::optional<std::string> CheckProgram(const std::string& activity, int limit, bool atRest = true,
                                        int* longest = nullptr) {
  const Program* program = Program::Instance();
  if (!program) return std::nullopt;
  const int count = program->InstructionsCount();
  if (longest) *longest = std::max(*longest, count);
  if (count > limit)
    return "the " + activity + " program holds " + std::to_string(count) + " blocks, more than " +
           std::to_string(limit);
  for (int i = 0; atRest && i < count; ++i) {
    const auto* block = program->Instruction(i);
    if (!block) return "the " + activity + " program has no block at place " + std::to_string(i);
    if (block->Index() != i)
      return "the " + activity + " block at place " + std::to_string(i) + " (" + block->gameObject().Name() +
             ") has the index " + std::to_string(block->Index());
  }
  return std::nullopt;
}

}  // namespace Tarnvale::Monkey
