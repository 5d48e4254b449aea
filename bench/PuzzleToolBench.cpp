// Puzzle programs of one level, over a fixed set of 1000 random programs (1 to 16
// blocks): how many a second the puzzle tool runs (the field's rules, with the outcome and
// the trace it prints), how many the rules alone take, as a search would run them, and how
// many the field built in the headless scene runs; and with --full, through the real scene
// (the popup closed, every block dragged, the run watched to its popup), over 20 of them
// that the level's palette takes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "modes/puzzle/model/FieldLayout.h"
#include "modes/puzzle/model/PuzzleModel.h"
#include "scenes/PuzzleProgramRunner.h"
#include "scenes/PuzzleSceneRunner.h"

namespace {

using Tarnvale::PuzzleMode::FieldLayout;
using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::PuzzleMode::PuzzleModel;
using Tarnvale::Scenes::PuzzleProgramRunner;
using Tarnvale::Scenes::PuzzleSceneRunner;

constexpr int kPrograms = 1000;

std::vector<std::vector<PuzzleActionType>> RandomPrograms() {
  std::mt19937 random(20);
  std::uniform_int_distribution<int> length(1, 16);
  std::uniform_int_distribution<int> block(0, 4);
  std::vector<std::vector<PuzzleActionType>> programs(kPrograms);
  for (auto& program : programs) {
    program.resize(static_cast<std::size_t>(length(random)));
    for (auto& b : program) b = static_cast<PuzzleActionType>(block(random));
  }
  return programs;
}

void Count(benchmark::State& state, std::int64_t ended) {
  state.SetItemsProcessed(state.iterations() * kPrograms);
  state.counters["programs/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kPrograms), benchmark::Counter::kIsRate);
  state.counters["ended"] = static_cast<double>(ended) / static_cast<double>(state.iterations() * kPrograms);
}

void BM_PuzzlePrograms(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto programs = RandomPrograms();
  PuzzleProgramRunner runner;
  runner.RunModel(level, programs.front());  // reads the figures and opens the level
  std::int64_t ended = 0;
  for (auto _ : state) {
    for (const auto& program : programs) {
      const auto outcome = runner.RunModel(level, program);
      ended += outcome.ended ? 1 : 0;
      benchmark::DoNotOptimize(outcome.tile);
    }
  }
  Count(state, ended);
}
// A small ground without air attacks, and a big one with four fires.
BENCHMARK(BM_PuzzlePrograms)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_PuzzleRules(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto programs = RandomPrograms();
  const FieldLayout layout = FieldLayout::OfLevel(level);
  PuzzleModel opened(layout);
  opened.LightStartingFires();
  std::int64_t ended = 0;
  for (auto _ : state) {
    for (const auto& program : programs) {
      PuzzleModel model = opened;
      model.Run(program);
      ended += model.State() != Tarnvale::PuzzleMode::LevelState::Play ? 1 : 0;
      benchmark::DoNotOptimize(model);
    }
  }
  Count(state, ended);
}
BENCHMARK(BM_PuzzleRules)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_PuzzleProgramsInTheScene(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto programs = RandomPrograms();
  std::int64_t ended = 0;
  for (auto _ : state) {
    PuzzleProgramRunner runner;
    for (const auto& program : programs) {
      const auto outcome = runner.RunProgram(level, program);
      ended += outcome.ended ? 1 : 0;
      benchmark::DoNotOptimize(outcome.tile);
    }
  }
  Count(state, ended);
}
BENCHMARK(BM_PuzzleProgramsInTheScene)->Arg(1)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kFullPrograms = 20;

void BM_PuzzleFullPrograms(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::vector<std::vector<PuzzleActionType>> programs;
  for (const auto& program : RandomPrograms())
    if (static_cast<int>(programs.size()) < kFullPrograms && !PuzzleSceneRunner::Refusal(level, program))
      programs.push_back(program);
  std::int64_t won = 0;
  for (auto _ : state) {
    PuzzleSceneRunner runner;
    for (const auto& program : programs) {
      const auto outcome = runner.RunProgram(level, program);
      won += outcome.won ? 1 : 0;
      benchmark::DoNotOptimize(outcome.stars);
    }
  }
  const auto runs = static_cast<double>(state.iterations()) * static_cast<double>(programs.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(programs.size()));
  state.counters["programs/s"] = benchmark::Counter(runs, benchmark::Counter::kIsRate);
  state.counters["won"] = static_cast<double>(won) / runs;
}
// Level 4, the smallest palette with stars, on the small ground; level 20 on the big one.
BENCHMARK(BM_PuzzleFullPrograms)->Arg(4)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
