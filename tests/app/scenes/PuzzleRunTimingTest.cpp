#include "scenes/PuzzleRunTiming.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/Harness.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

namespace Tarnvale::Scenes {
namespace {

using PuzzleMode::PuzzleActionType;
using PuzzleMode::PuzzleModel;
using PuzzleMode::TileDirection;
using D = TileDirection;

TEST(PuzzleRunTimingTest, ARoutineWaitsWholeFramesAndAtLeastOne) {
  const std::pair<double, int> cases[] = {{0, 1},     {1e-9, 1}, {1.0 / 60, 1}, {0.017, 2},
                                          {0.25, 15}, {0.3, 18}, {0.8, 48},     {2.6, 156}};
  for (auto [seconds, frames] : cases) EXPECT_EQ(PuzzleRunTiming::WaitFrames(seconds), frames) << seconds;
}

// A figure raises an event in the advance that reaches its time, within the figure's
// small tolerance; what lies at 0 comes with the first advance.
TEST(PuzzleRunTimingTest, AFigureReachesAnEventInTheAdvanceThatPassesItsTime) {
  const std::pair<double, int> cases[] = {
      {0, 1}, {1.0 / 60, 1}, {0.02, 2}, {0.3, 18}, {double(0.3f), 18}, {0.45 + 5e-6, 27}, {0.301, 19}};
  for (auto [seconds, advances] : cases) EXPECT_EQ(PuzzleRunTiming::AdvancesUntil(seconds), advances) << seconds;
}

// Figures of a dragon and a forest with only what the ground waits for: the blast reaches
// a forest 1, 2 or 3 tiles away at 0.5, 0.6 or 0.7 s, and passes a forest at 0.25 s.
std::string Animations(const std::string& events) {
  std::string all;
  for (int side = 1; side <= 6; ++side)
    all += std::string(all.empty() ? "" : ",") + "\"attack" + std::to_string(side) + "\": {\"duration\": 1.0, " +
           "\"events\": [" + events + "]}";
  return R"({"parts": [{"name": "root"}], "animations": {)" + all + "}}";
}
const auto kDragon = Engine::FigureData::Parse(Animations(R"({"name": "attack-forest1", "time": 0.5},
    {"name": "attack-forest2", "time": 0.6}, {"name": "attack-forest3", "time": 0.7})"),
                                               "dragon.json");
const auto kForest = Engine::FigureData::Parse(Animations(R"({"name": "attack-next", "time": 0.25})"), "forest.json");

PuzzleModel::StepReport Block(PuzzleActionType action, double seconds, bool burned, bool hurt) {
  PuzzleModel::StepReport step;
  step.action = action;
  step.block.seconds = seconds;
  step.fire = {burned, burned ? PuzzleModel::FIRE_WAIT_BURNED : PuzzleModel::FIRE_WAIT_UNCHANGED};
  step.damage = {hurt, false, hurt ? PuzzleModel::DAMAGE_WAIT_HURT : PuzzleModel::DAMAGE_WAIT_UNHURT};
  return step;
}

PuzzleModel::StepReport Blast(D facing, int firstForestDistance, std::vector<int> forests) {
  PuzzleModel::StepReport step = Block(PuzzleActionType::AirAttack, 2.0, false, false);
  step.facing = facing;
  step.blast = true;
  step.block.firstForestDistance = firstForestDistance;
  for (int forest : forests) step.forests[step.blastedForests++] = static_cast<std::int8_t>(forest);
  return step;
}

TEST(PuzzleRunTimingTest, ABlockTakesItsWaitsOrTheBlastsWayDownTheLine) {
  const PuzzleRunTiming timing(*kDragon, *kForest);
  constexpr int kRestart = 30 + 15;
  constexpr int kQuiet = 12 + 18;  // a fire step that burned nothing and a check without a hit
  struct Case {
    const char* what;
    PuzzleModel::StepReport step;
    bool betweenFrames;
    int frames;
  };
  const Case cases[] = {
      {"a turn", Block(PuzzleActionType::Left, 0.3, false, false), false, 18 + kQuiet},
      {"a move that burned and hurt", Block(PuzzleActionType::Up, 0.8, true, true), false, 48 + 30 + 36},
      {"an attack facing the edge", Block(PuzzleActionType::AirAttack, 0, false, false), false, 1 + kQuiet},
      {"an attack facing a mountain", Block(PuzzleActionType::AirAttack, 2.6, false, false), false, 156 + kQuiet},
      {"a blast over open ground", Blast(D::South, -1, {}), false, 42 - 1 + kRestart + kQuiet},
      {"a blast on a forest next to the dragon", Blast(D::South, 1, {12}), false, 30 - 1 + 15 + kRestart + kQuiet},
      {"the same in the first block", Blast(D::South, 1, {12}), true, 30 + 15 + kRestart + kQuiet},
      {"a forest 2 away", Blast(D::North, 2, {9}), false, 36 - 1 + 15 + kRestart + kQuiet},
      {"a forest 5 away", Blast(D::North, 5, {9}), false, 42 - 1 + 15 + kRestart + kQuiet},
      // The forest after the first comes later in the figures' pass when its number is
      // higher: its blast starts to move in the frame the one before passed it on.
      {"on to a higher tile", Blast(D::South, 1, {12, 14}), false, 29 + 15 + 14 + kRestart + kQuiet},
      {"on to a lower tile", Blast(D::North, 1, {14, 12}), false, 29 + 15 + 15 + kRestart + kQuiet},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(timing.BlockFrames(c.step, c.betweenFrames), c.frames) << c.what;
    EXPECT_EQ(timing.BlockTicks(c.step, c.betweenFrames), c.frames * Engine::Headless::Harness::kFrameTicks) << c.what;
  }
}

TEST(PuzzleRunTimingTest, TheFieldsFiguresMustHaveWhatTheGroundWaitsFor) {
  const auto noEvent = Engine::FigureData::Parse(Animations(R"({"name": "sfx-attack", "time": 0.2})"), "dragon.json");
  EXPECT_EQ(TestSupport::ErrorOf([&] { PuzzleRunTiming(*noEvent, *kForest); }),
            "Figure <figures/puzzle/dragon> has no event <attack-forest1> in <attack1>.");
  const auto noAnimation = Engine::FigureData::Parse(R"({"parts": [{"name": "root"}]})", "forest.json");
  EXPECT_EQ(TestSupport::ErrorOf([&] { PuzzleRunTiming(*kDragon, *noAnimation); }),
            "Figure <figures/puzzle/ground-forest> has no event <attack-next> in <attack1>.");
}

// Without its figures the field cannot be built: the timing fails as the build would,
// on the first figure it loads.
TEST(PuzzleRunTimingTest, ItReadsTheFiguresAsTheFieldsBuildDoes) {
  Engine::Headless::Harness harness;
  TestSupport::TempDir empty;
  Engine::Resources::SetRoots({empty.Path()});
  EXPECT_EQ(TestSupport::ErrorOf([] { PuzzleRunTiming::FromFigures(); }),
            "Figure <figures/puzzle/ground-terrain> not found.");
  Engine::Resources::SetRoots(Engine::Resources::DefaultRoots());
  const PuzzleRunTiming timing = PuzzleRunTiming::FromFigures();
  // The assets' blast: the first forest at 0.45 s, a forest passed at 0.3 s.
  EXPECT_EQ(timing.BlockFrames(Blast(D::South, 1, {12}), false), 26 + 18 + 30 + 15 + 12 + 18);
}

}  // namespace
}  // namespace Tarnvale::Scenes
