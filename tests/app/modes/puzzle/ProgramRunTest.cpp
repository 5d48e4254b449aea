// Any program on any level comes to an end: the last block runs, or the dragon's life
// ends. A run left hanging in the middle (a block that waits for an animation event
// that never comes, a fire step that never finishes) shows here on random programs.
#include <gtest/gtest.h>

#include <random>

#include "scenes/PuzzleProgramRunner.h"

namespace Tarnvale::Scenes {
namespace {

using PuzzleMode::GroundScript;
using PuzzleMode::PuzzleActionType;

TEST(ProgramRunTest, RandomProgramsOnEveryRegionRunToTheirEnd) {
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> block(0, 4), length(1, 16);
  for (int level : {1, 7, 13, 20}) {
    for (int i = 0; i < 6; ++i) {
      std::vector<PuzzleActionType> program(static_cast<std::size_t>(length(random)));
      for (auto& b : program) b = static_cast<PuzzleActionType>(block(random));
      const auto outcome = PuzzleProgramRunner::Run(level, program);
      SCOPED_TRACE("level " + std::to_string(level) + ", program of " + std::to_string(program.size()));
      ASSERT_TRUE(outcome.ended);
      EXPECT_NE(outcome.state, GroundScript::LevelState::Play);
      // Every block started unless the life ended first.
      if (outcome.state == GroundScript::LevelState::SequenceEnded) {
        EXPECT_EQ(outcome.trace.size(), program.size());
      }
    }
  }
}

}  // namespace
}  // namespace Tarnvale::Scenes
