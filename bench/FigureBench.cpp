// Advancing and posing 100 animated figures per frame, as a busy screen of the app
// would: each figure loops a walk on track 0 with an overlay on track 1 that is
// replaced every second (so mixing and queueing run too). A pose is worked out when it
// is read, so the first benchmark (nobody reads) measures the tracks alone and the
// second the whole cost of a figure that is drawn.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"

namespace {

using BenchSupport::kFigures;
using BenchSupport::MakeFigures;

void BM_AdvanceAndPose100Figures(benchmark::State& st) {
  Engine::Headless::Harness harness;
  auto figures = MakeFigures();
  for (auto _ : st) Engine::Application::RunFrame(Engine::Headless::Harness::kFrameTicks);
  st.SetItemsProcessed(st.iterations() * kFigures);
}
BENCHMARK(BM_AdvanceAndPose100Figures);

// The same, plus what a renderer asks of every figure each frame.
void BM_AdvancePoseAndPlace100Figures(benchmark::State& st) {
  Engine::Headless::Harness harness;
  auto figures = MakeFigures();
  std::vector<Engine::AttachmentPlacement> placements;
  for (auto _ : st) {
    Engine::Application::RunFrame(Engine::Headless::Harness::kFrameTicks);
    for (auto* f : figures) {
      f->GetSkeleton().CollectPlacements(placements);
      benchmark::DoNotOptimize(placements.data());
      benchmark::DoNotOptimize(f->GetSkeleton().Bounds());
    }
  }
  st.SetItemsProcessed(st.iterations() * kFigures);
}
BENCHMARK(BM_AdvancePoseAndPlace100Figures);

}  // namespace
