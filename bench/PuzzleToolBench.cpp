// Puzzle programs run headless, as the puzzle tool runs them: how many programs per
// second, over a fixed set of 1000 random programs (1 to 16 blocks) of one level; and
// with --full, through the real scene (the popup closed, every block dragged, the run
// watched to its popup), over 20 of them that the level's palette takes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "scenes/PuzzleProgramRunner.h"
#include "scenes/PuzzleSceneRunner.h"

namespace {

using Tarnvale::PuzzleMode::PuzzleActionType;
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

void BM_PuzzlePrograms(benchmark::State& state) {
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
  state.SetItemsProcessed(state.iterations() * kPrograms);
  state.counters["programs/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kPrograms), benchmark::Counter::kIsRate);
  state.counters["ended"] = static_cast<double>(ended) / static_cast<double>(state.iterations() * kPrograms);
}
// A small ground without air attacks, and a big one with four fires.
BENCHMARK(BM_PuzzlePrograms)->Arg(1)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
