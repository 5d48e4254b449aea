// Puzzle programs run headless, as the puzzle tool runs them: how many programs per
// second, over a fixed set of 1000 random programs (1 to 16 blocks) of one level.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "scenes/PuzzleProgramRunner.h"

namespace {

using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::Scenes::PuzzleProgramRunner;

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

}  // namespace
