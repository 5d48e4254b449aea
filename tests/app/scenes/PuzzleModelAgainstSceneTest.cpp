// The field's rules alone give what the field in the scene gives. On random programs of
// every level the outcome of the rules and that of the headless scene agree in every
// field the puzzle tool prints, and the start of every block, worked out from the rules'
// steps, is the scene's to the tick. TARNVALE_PUZZLE_PROGRAMS sets the number of
// programs per level for a longer look; unless given it is 150, and 50 under the address
// sanitizer, which makes the scene some four times slower and looks for other faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "modes/puzzle/model/FieldLayout.h"
#include "modes/puzzle/model/PuzzleModel.h"
#include "scenes/PuzzleProgramRunner.h"
#include "shell/Util.h"

namespace Tarnvale::Scenes {
namespace {

using PuzzleMode::FieldLayout;
using PuzzleMode::LevelState;
using PuzzleMode::PuzzleActionType;
using PuzzleMode::PuzzleModel;
using Program = std::vector<PuzzleActionType>;

constexpr int kLevels = PuzzleMode::GameInfo::LAST_LEVEL + 1;  // the fallback level 0 and 1..20

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultPrograms = 50;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kDefaultPrograms = 50;
#else
constexpr int kDefaultPrograms = 150;
#endif
#else
constexpr int kDefaultPrograms = 150;
#endif

int ProgramsPerLevel() {
  const char* given = std::getenv("TARNVALE_PUZZLE_PROGRAMS");
  return given ? std::max(1, std::atoi(given)) : kDefaultPrograms;
}

// Programs of 1 to 16 blocks, the same ones on every run for a level and with every
// standard library: the engine's numbers are fixed by the standard, a distribution's are
// not (libc++ draws others than libstdc++).
std::vector<Program> RandomPrograms(int level, int count) {
  std::mt19937 random(static_cast<std::uint32_t>(1000 + level));
  std::vector<Program> programs(static_cast<std::size_t>(count));
  for (auto& program : programs) {
    program.resize(static_cast<std::size_t>(1 + random() % 16));
    for (auto& b : program) b = static_cast<PuzzleActionType>(random() % 5);
  }
  return programs;
}

std::string Text(const Program& program) {
  std::string text;
  for (PuzzleActionType b : program) text += (text.empty() ? "" : ",") + std::string(Util::EnumName(b));
  return text;
}

class PuzzleModelAgainstSceneTest : public ::testing::TestWithParam<int> {};

TEST_P(PuzzleModelAgainstSceneTest, EveryFieldOfTheOutcomeAndEveryBlockStartAgree) {
  const int level = GetParam();
  PuzzleProgramRunner runner;
  for (const Program& program : RandomPrograms(level, ProgramsPerLevel())) {
    SCOPED_TRACE(Text(program));
    const auto rules = runner.RunModel(level, program);
    const auto scene = runner.RunProgram(level, program);
    ASSERT_TRUE(scene.ended) << "the scene's run never ended";
    EXPECT_TRUE(rules.ended);
    EXPECT_EQ(rules.level, scene.level);
    EXPECT_EQ(rules.state, scene.state);
    EXPECT_EQ(rules.tile, scene.tile);
    EXPECT_EQ(rules.facing, scene.facing);
    EXPECT_EQ(rules.damage, scene.damage);
    EXPECT_EQ(rules.life, scene.life);
    EXPECT_EQ(rules.fireCount, scene.fireCount);
    EXPECT_EQ(rules.burning, scene.burning);
    ASSERT_EQ(rules.trace.size(), scene.trace.size());
    for (std::size_t i = 0; i < scene.trace.size(); ++i) {
      EXPECT_EQ(rules.trace[i].index, scene.trace[i].index);
      EXPECT_EQ(rules.trace[i].seconds, scene.trace[i].seconds) << "block " << i;
    }
    if (HasFailure()) return;  // the first program that differs says enough
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PuzzleModelAgainstSceneTest, ::testing::Range(0, kLevels),
                         [](const ::testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(level.param);
                         });

// The comparison above means something only if its programs take the runs through every
// way in which a block's time is made up: this counts them on the rules alone.
TEST(PuzzleModelAgainstSceneSampleTest, TheProgramsGoThroughEveryKindOfBlock) {
  std::map<std::string, int> seen;
  for (int level = 0; level < kLevels; ++level) {
    const FieldLayout layout = FieldLayout::OfLevel(level);
    PuzzleModel opened(layout);
    opened.LightStartingFires();
    for (const Program& program : RandomPrograms(level, ProgramsPerLevel())) {
      PuzzleModel model = opened;
      std::vector<PuzzleModel::StepReport> steps;
      model.Run(program, &steps);
      if (model.State() == LevelState::LifeEnded) ++seen["the life ends"];
      for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        ++seen[step.fire.burned ? "a fire step burns" : "a fire step changes nothing"];
        ++seen[step.damage.hurt ? "a hit" : "no hit"];
        if (step.action != PuzzleActionType::AirAttack) continue;
        if (!step.block.front) ++seen["an attack facing the edge"];
        if (step.block.front && !step.blast) ++seen["an attack facing a mountain"];
        if (step.blast && step.blastedForests == 0) ++seen["a blast over open ground only"];
        if (step.blast && i == 0) ++seen["a blast in the first block"];
        for (int k = 1; k <= 3; ++k)
          if (step.blast && step.block.firstForestDistance == k)
            ++seen["the first forest " + std::to_string(k) + " away"];
        for (std::size_t f = 1; f < step.blastedForests; ++f)
          ++seen[step.forests[f] > step.forests[f - 1] ? "a blast on to a higher tile" : "a blast on to a lower tile"];
      }
    }
  }
  for (const char* kind : {"the life ends", "a fire step burns", "a fire step changes nothing", "a hit", "no hit",
                           "an attack facing the edge", "an attack facing a mountain", "a blast over open ground only",
                           "a blast in the first block", "the first forest 1 away", "the first forest 2 away",
                           "the first forest 3 away", "a blast on to a higher tile", "a blast on to a lower tile"})
    EXPECT_GT(seen[kind], 0) << kind;
}

}  // namespace
}  // namespace Tarnvale::Scenes
