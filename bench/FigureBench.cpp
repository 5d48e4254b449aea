// Advancing and posing 100 animated figures per frame, as a busy screen of the app
// would: each figure loops a walk on track 0 with an overlay on track 1 that is
// replaced every second (so mixing and queueing run too).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"

namespace {

constexpr int kFigures = 100;
constexpr int kParts = 16;

// A chain of parts with one shape slot each and two animations keying every part.
std::string BenchFigureJson() {
  std::ostringstream parts, slots, attachments, walk, wave;
  for (int i = 0; i < kParts; ++i) {
    const char* sep = i ? "," : "";
    parts << sep << R"({"name": "p)" << i << '"';
    if (i) parts << R"(, "parent": "p)" << i - 1 << '"';
    parts << R"(, "x": 10, "rotation": 5})";
    slots << sep << R"({"name": "p)" << i << R"(", "part": "p)" << i << R"(", "attachment": "a"})";
    attachments << sep << R"("p)" << i << R"(": {"a": {"type": "rectangle", "width": 12, "height": 6}})";
    walk << sep << R"("p)" << i
         << R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 20, "curve": "easeInOut"},)"
         << R"( {"time": 1, "angle": 0}], "translate": [{"time": 0, "x": 0}, {"time": 1, "x": 4}]})";
    wave << sep << R"("p)" << i << R"(": {"scale": [{"time": 0, "x": 1}, {"time": 0.5, "x": 1.2}]})";
  }
  std::ostringstream json;
  json << R"({"defaultMix": 0.2, "parts": [)" << parts.str() << R"(], "slots": [)" << slots.str()
       << R"(], "attachments": {)" << attachments.str()
       << R"(}, "animations": {"walk": {"events": [{"name": "step", "time": 0.5}], "parts": {)" << walk.str()
       << R"(}}, "wave": {"parts": {)" << wave.str() << "}}}}";
  return json.str();
}

std::vector<Engine::Figure*> MakeFigures() {
  auto data = Engine::FigureData::Parse(BenchFigureJson(), "bench.json");
  std::vector<Engine::Figure*> figures;
  for (int i = 0; i < kFigures; ++i) {
    std::string name = "F";
    name += std::to_string(i);
    auto* f = Engine::GameObject::Create(name)->AddComponent<Engine::Figure>(data);
    f->GetState().SetAnimation(0, "walk", true)->trackTime = 0.01 * i;
    f->GetState().SetAnimation(1, "wave", true)->alpha = 0.5f;
    f->GetState().complete.Subscribe([f](Engine::TrackEntry& e) {
      if (e.TrackIndex() == 0) f->GetState().SetAnimation(1, "wave", true)->alpha = 0.5f;
    });
    figures.push_back(f);
  }
  return figures;
}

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
