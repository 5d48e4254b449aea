// The search over the field's rules, level by level: a shortest winning program as
// `tarnvale-puzzle --solve` prints it, and the hint for a program, one that can still
// win and one that cannot (the hint then halves it, a search from each prefix it tries).
#include <benchmark/benchmark.h>

#include <vector>

#include "modes/puzzle/model/PuzzleSearch.h"

namespace {

using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::PuzzleMode::PuzzleSearch;
using A = PuzzleActionType;

void BM_ShortestWin(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    PuzzleSearch search(level);
    benchmark::DoNotOptimize(search.ShortestWin());
  }
}
BENCHMARK(BM_ShortestWin)->Arg(6)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_HintOnTheWay(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  // The first blocks of a shortest win: the hint is the next one.
  std::vector<PuzzleActionType> program = *PuzzleSearch(level).ShortestWin();
  program.resize(program.size() / 2);
  for (auto _ : state) {
    PuzzleSearch search(level);
    benchmark::DoNotOptimize(search.HintFor(program));
  }
}
BENCHMARK(BM_HintOnTheWay)->Arg(6)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_HintForAHopelessProgram(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::vector<PuzzleActionType> program(PuzzleSearch::ACTION_MAX, A::Right);
  for (auto _ : state) {
    PuzzleSearch search(level);
    benchmark::DoNotOptimize(search.HintFor(program));
  }
}
BENCHMARK(BM_HintForAHopelessProgram)->Arg(6)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
