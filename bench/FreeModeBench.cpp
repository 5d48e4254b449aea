// The frame of the Free Mode scene as the app builds it, headless: the logic of a frame
// while the child holds a button (its loading running, the indicators following it),
// with every figure of the screen posed and placed as the renderer would ask.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Platform.h"
#include "engine/figure/Figure.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "modes/free/ActionScript.h"
#include "scenes/FreeModeScene.h"
#include "scenes/SceneList.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"

namespace {

using Tarnvale::Scenes::FreeModeScene;

std::vector<Engine::Figure*> ShownFigures() {
  std::vector<Engine::Figure*> figures;
  for (Engine::Graphic* g : Engine::Canvas::GraphicsInDrawOrder())
    if (auto* f = dynamic_cast<Engine::Figure*>(g)) figures.push_back(f);
  return figures;
}

void BM_FreeModeFrameHoldingAButton(benchmark::State& state) {
  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};
  Tarnvale::Scenes::RegisterScenes();
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = false});
  Engine::Prefs::SetInt(Tarnvale::StateControllerScript::FREE_MODE_TUTORIAL, 1);
  harness.LoadScene(Tarnvale::SceneObjectName::FREE_MODE_SCENE_NAME);
  const std::string held = FreeModeScene::ButtonName(FreeModeScene::Action::Up);
  const auto ready = [&] {
    Engine::GameObject* button = Engine::GameObject::Find(held);
    return button && button->GetComponent<Tarnvale::FreeMode::ActionScript>()->IsEnabled();
  };
  if (!harness.RunUntil(ready, 600)) {
    state.SkipWithError("the screen never got ready");
    return;
  }
  // Held past its loading: the ring and the dial in their sending loops, the dragon lit.
  pointer.Press(held);
  harness.RunSeconds(1.5);
  const std::vector<Engine::Figure*> figures = ShownFigures();
  std::vector<Engine::AttachmentPlacement> placements;
  for (auto _ : state) {
    harness.RunFrames(1);
    for (Engine::Figure* f : figures) {
      f->GetSkeleton().CollectPlacements(placements);
      benchmark::DoNotOptimize(placements.data());
    }
  }
  state.counters["figures"] = static_cast<double>(figures.size());
}
BENCHMARK(BM_FreeModeFrameHoldingAButton)->Unit(benchmark::kMicrosecond);

}  // namespace
