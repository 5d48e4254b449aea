// Cost of one frame of the tween phase with 200 tweens running: value tweens through a
// setter, and moves of 200 objects (which also check their owner every frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 200;

void RunFrames(benchmark::State& state) {
  for (auto _ : state) Engine::Application::RunFrame(Engine::Headless::Harness::kFrameTicks);
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_AdvanceValueTweens(benchmark::State& state) {
  Engine::Headless::Harness harness;
  std::vector<float> values(kTweens);
  for (int i = 0; i < kTweens; ++i)
    Engine::Tweens::Value(nullptr, 0.f, 1.f, 1 + i * 0.01, [&values, i](float v) { values[i] = v; })
        .SetEase(Engine::Ease::InOutQuad)
        .SetRepeat(Engine::Tween::kForever);
  RunFrames(state);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_AdvanceValueTweens);

void BM_AdvanceObjectMoves(benchmark::State& state) {
  Engine::Headless::Harness harness;
  for (int i = 0; i < kTweens; ++i) {
    auto* o = Engine::GameObject::Create("Block");
    Engine::Tweens::MoveLocal(o, {100, static_cast<float>(i)}, 2)
        .SetEase(Engine::Ease::OutCubic)
        .SetRepeat(Engine::Tween::kForever);
  }
  RunFrames(state);
}
BENCHMARK(BM_AdvanceObjectMoves);

}  // namespace
