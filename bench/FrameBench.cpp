// Frame cost of a busy headless scene: 1,000 objects (each with a component that
// updates), 200 running tweens, 100 animated figures and 20 routines, run at 60 Hz. This is the baseline
// that later work on the runtime layer is held to.
#include <benchmark/benchmark.h>

#include "BenchFigures.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::GameObject;

class Spinner : public Engine::Component {
 protected:
  void Update() override { transform().localRotation += 1.0f; }
};

class Pulser : public Engine::Component {
 public:
  Engine::Routine Pulse() {
    for (;;) {
      co_await Engine::WaitForSeconds(0.1);
      transform().localScale = transform().localScale * 1.0001f;
      co_await Engine::NextFrame();
    }
  }

 protected:
  void Start() override { StartCoroutine(Pulse()); }
};

void BuildBusyScene() {
  // A hundred groups of ten, two levels below one root.
  GameObject* root = GameObject::Create("Root");
  GameObject* leader = nullptr;
  for (int i = 0; i < 1000; ++i) {
    GameObject* o = GameObject::Create("Object" + std::to_string(i), i % 10 == 0 ? root : leader);
    if (i % 10 == 0) leader = o;
    o->AddComponent<Spinner>();
    if (i < 20) o->AddComponent<Pulser>();
    if (i < 200) {
      auto tween = Engine::Tweens::MoveLocal(o, Engine::Vec3(100, 50, 0), 2.0);
      tween.SetRepeat(Engine::Tween::kForever).SetEase(Engine::Ease::InOutQuad);
    }
  }
}

void BM_BusySceneFrame(benchmark::State& state) {
  Engine::Headless::Harness harness;
  BuildBusyScene();
  BenchSupport::MakeFigures();
  harness.RunFrames(2);
  for (auto _ : state) harness.RunFrames(1);
  state.counters["tweens"] = static_cast<double>(Engine::Tweens::RunningCount());
  state.counters["routines"] = static_cast<double>(Engine::Routines::RunningCount());
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
