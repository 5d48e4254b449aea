// Frame cost of busy headless scenes, run at 60 Hz. BM_BusySceneFrame: 1,000 objects
// (each with a component that updates), 200 running tweens, 100 animated figures and 20
// routines; the baseline that later work on the runtime layer is held to.
// BM_BusyUiFrame: a screen as the child uses it: a canvas of buttons, texts whose words
// change, a popup fading in and out over it, posed figures, and a pointer dragged across
// it with the button held, so every frame hit-tests, lays out and poses.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "BenchFigures.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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

GameObject* Box(const std::string& name, GameObject* parent, Engine::Vec2 centre, Engine::Vec2 size) {
  auto* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<Engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  return o;
}

struct BusyUi {
  std::vector<Engine::Text*> labels;
  int clicks = 0;
};

// 60 buttons in a grid with a label each, 20 figures posed on the canvas, and a popup
// (a faded box with a title, a text that wraps and a button) fading in and out.
void BuildBusyUi(BusyUi& ui) {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>();
  auto* background = GameObject::Create("Background", canvas);
  background->AddComponent<Engine::RectTransform>()->StretchOverParent();
  background->AddComponent<Engine::Image>()->color = {0.55f, 0.8f, 0.96f};
  for (int i = 0; i < 60; ++i) {
    auto* button =
        Box("Button" + std::to_string(i), canvas,
            {120.0f + static_cast<float>(i % 12) * 150, 140.0f + static_cast<float>(i / 12) * 200}, {130, 130});
    button->AddComponent<Engine::Image>()->color = {1, 0.7f, 0.2f};
    button->AddComponent<Engine::Button>()->onClick.Subscribe([&ui] { ++ui.clicks; });
    auto* label = Box("Label" + std::to_string(i), button, {65, -20}, {140, 40})->AddComponent<Engine::Text>();
    label->text = "Level " + std::to_string(i + 1);
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = 32;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    ui.labels.push_back(label);
  }
  auto data = Engine::FigureData::Parse(BenchSupport::BenchFigureJson(), "bench.json");
  for (int i = 0; i < 20; ++i) {
    auto* o = Box("Figure" + std::to_string(i), canvas,
                  {100.0f + static_cast<float>(i % 10) * 190, 300.0f + static_cast<float>(i / 10) * 400}, {100, 100});
    o->transform.localScale = {3, 3, 1};
    auto* figure = o->AddComponent<Engine::Figure>(data);
    figure->GetState().SetAnimation(0, "walk", true)->trackTime = 0.05 * i;
  }
  auto* popup = Box("Popup", canvas, {960, 540}, {1280, 780});
  auto* group = popup->AddComponent<Engine::CanvasGroup>();
  popup->AddComponent<Engine::Image>()->color = {0.93f, 0.97f, 1};
  Engine::Tweens::Value(popup, 0.0f, 1.0f, 0.5, [group](float a) { group->alpha = a; })
      .SetRepeat(Engine::Tween::kForever)
      .SetEase(Engine::Ease::InOutQuad);
  auto* title = Box("Title", popup, {640, 680}, {1000, 120})->AddComponent<Engine::Text>();
  title->text = "FREE MODE";
  title->fontSize = 72;
  title->alignment = Engine::TextAnchor::MiddleCenter;
  auto* body = Box("Body", popup, {640, 400}, {1000, 300})->AddComponent<Engine::Text>();
  body->text = "Hold a button: your dragon does it right away! Let go, and it stops. Some buttons stay on.";
  body->fontSize = 44;
  body->alignment = Engine::TextAnchor::MiddleCenter;
  auto* confirm = Box("Confirm", popup, {640, 120}, {180, 180});
  confirm->AddComponent<Engine::Image>()->color = {1, 0.6f, 0.1f};
  confirm->AddComponent<Engine::Button>();
}

void BM_BusyUiFrame(benchmark::State& state) {
  Engine::Headless::Harness harness;
  BusyUi ui;
  BuildBusyUi(ui);
  harness.RunFrames(2);
  Engine::InputFeed::MouseMove({100, 100});
  Engine::InputFeed::MouseButtonDown(0);
  int frame = 0;
  for (auto _ : state) {
    // The pointer sweeps the screen in a loop, held down (a drag over every button).
    const float t = static_cast<float>(frame % 240) / 240.0f;
    Engine::InputFeed::MouseMove({100 + 1700 * t, 540 + 400 * std::sin(t * 6.2831853f)});
    // A few labels take new words, so their layout is computed again.
    ui.labels[static_cast<std::size_t>(frame % 60)]->text = "Level " + std::to_string(frame % 997);
    harness.RunFrames(1);
    ++frame;
  }
  Engine::InputFeed::MouseButtonUp(0);
  harness.RunFrames(1);
  state.counters["labels"] = static_cast<double>(ui.labels.size());
}
BENCHMARK(BM_BusyUiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
