// The desktop app's speed: one frame of a busy screen and of the app's scenes, drawn by
// the software renderer at 1920 x 1080 (offscreen, so the same on every machine), the
// start-up to the first drawn frame, and the time from a pointer press to the first
// mixed sample of the clip it starts, with the device buffer after it. Each reports the
// peak memory of the process (VmHWM) as a counter.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../BenchFigures.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/DesktopApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "engine/input/PointerHandlers.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/free/ActionScript.h"
#include "scenes/FreeModeScene.h"
#include "scenes/SceneList.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"

namespace {

using Engine::GameObject;
using Engine::Vec2;
namespace fs = std::filesystem;

// Peak resident memory of the process in MiB, from the kernel's own account.
double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

Engine::Sdl::DesktopOptions Offscreen(int width, int height) {
  Engine::Sdl::DesktopOptions options;
  options.width = width;
  options.height = height;
  options.offscreen = true;
  return options;
}

GameObject* Box(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
  auto* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<Engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  return o;
}

GameObject* MakeCanvas() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>();
  return canvas;
}

// A sprite for the busy screen, written once into a folder of its own.
fs::path BenchAssets() {
  static const fs::path root = [] {
    fs::path dir = fs::temp_directory_path() / "tarnvale-desktop-bench";
    fs::create_directories(dir / "pictures");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = static_cast<std::uint8_t>(x * 2);
        p[1] = static_cast<std::uint8_t>(y * 2);
        p[2] = 160;
        p[3] = static_cast<std::uint8_t>((x - 64) * (x - 64) + (y - 64) * (y - 64) < 60 * 60 ? 255 : 0);
      }
    IMG_SavePNG(s, (dir / "pictures/button.png").c_str());
    SDL_FreeSurface(s);
    return dir;
  }();
  return root;
}

// What a busy screen of the app holds: a background, 120 sprite buttons (a third of
// them in faded groups, some as filled loading rings), 40 texts with best fit and 20
// animated shape figures.
void BuildBusyScene() {
  auto* canvas = MakeCanvas();
  auto* background = GameObject::Create("Background", canvas);
  background->AddComponent<Engine::RectTransform>()->StretchOverParent();
  background->AddComponent<Engine::Image>()->color = {0.55f, 0.8f, 0.96f};
  for (int i = 0; i < 120; ++i) {
    GameObject* parent = canvas;
    if (i % 3 == 0) {
      parent = Box("Group" + std::to_string(i), canvas, {960, 540}, {1920, 1080});
      parent->AddComponent<Engine::CanvasGroup>()->alpha = 0.6f;
    }
    auto* image = Box("Button" + std::to_string(i), parent,
                      {80.0f + static_cast<float>(i % 15) * 125, 80.0f + static_cast<float>(i / 15) * 125}, {120, 120})
                      ->AddComponent<Engine::Image>();
    image->sprite = "pictures/button";
    if (i % 4 == 1) {
      image->type = Engine::Image::Type::Filled;
      image->fillAmount = 0.1f + 0.007f * static_cast<float>(i);
    }
  }
  for (int i = 0; i < 40; ++i) {
    auto* text = Box("Label" + std::to_string(i), canvas,
                     {200.0f + static_cast<float>(i % 5) * 380, 100.0f + static_cast<float>(i / 5) * 120}, {360, 100})
                     ->AddComponent<Engine::Text>();
    text->text = "Fly the dragon " + std::to_string(i) + " over the mountain";
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = 48;
    text->alignment = Engine::TextAnchor::MiddleCenter;
  }
  auto data = Engine::FigureData::Parse(BenchSupport::BenchFigureJson(), "bench.json");
  for (int i = 0; i < 20; ++i) {
    auto* o = Box("Figure" + std::to_string(i), canvas,
                  {150.0f + static_cast<float>(i % 10) * 170, 300.0f + static_cast<float>(i / 10) * 400}, {100, 100});
    o->transform.localScale = {3, 3, 1};
    auto* figure = o->AddComponent<Engine::Figure>(data);
    figure->GetState().SetAnimation(0, "walk", true)->trackTime = 0.05 * i;
  }
}

void BM_DrawBusyFrameSoftware1080p(benchmark::State& state) {
  Engine::Scenes::Register("BenchBusyScene", BuildBusyScene);
  Engine::Sdl::DesktopApp app(Offscreen(1920, 1080));
  Engine::Resources::SetRoots({BenchAssets()});
  app.Start("BenchBusyScene");
  constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;
  app.StepBy(kFrame);  // textures and line textures are made on the first frame
  for (auto _ : state) {
    state.PauseTiming();
    app.StepBy(kFrame);  // the frame loop draws too; what is timed is the drawing alone
    state.ResumeTiming();
    app.DrawFrame();
  }
  state.counters["graphics"] = app.Canvases().LastFrame().graphics;
  state.counters["draw_calls"] = app.Canvases().LastFrame().drawCalls;
  state.counters["peak_MiB"] = PeakMemoryMiB();
  state.SetLabel(app.GetWindow().RendererName());
}
BENCHMARK(BM_DrawBusyFrameSoftware1080p)->Unit(benchmark::kMillisecond);

// A scene of the app as the child sees it: Free Mode with a button held (the developer's
// --hold presses it once the screen is ready) 0.75 s into its loading, the ring half
// full and the dragon lit; the main menu after its dragon's roar; the level menu on the
// desert, eight levels unlocked, with stars and padlocks, its levels all in.
void BM_DrawScene(benchmark::State& state, const char* scene) {
  Tarnvale::Scenes::RegisterScenes();
  auto options = Offscreen(1920, 1080);
  const bool freeMode = std::string(scene) == Tarnvale::SceneObjectName::FREE_MODE_SCENE_NAME;
  if (freeMode) options.hold = Tarnvale::Scenes::FreeModeScene::ButtonName(Tarnvale::Scenes::FreeModeScene::Action::Up);
  Engine::Sdl::DesktopApp app(options);
  using Tarnvale::StateControllerScript;
  Engine::Prefs::SetInt(StateControllerScript::FREE_MODE_TUTORIAL, 1);
  StateControllerScript::SetMaxUnlockedLevel(8);
  for (int level = 4; level <= 7; ++level) StateControllerScript::SetLevelStar(level, 1 + level % 3);
  app.Start(scene);
  constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;
  if (freeMode) {
    const auto held = [&] {
      Engine::GameObject* button = Engine::GameObject::Find(options.hold);
      return button && button->GetComponent<Tarnvale::FreeMode::ActionScript>()->IsPressed();
    };
    for (int i = 0; i < 600 && !held(); ++i) app.StepBy(kFrame);
    if (!held()) {
      state.SkipWithError("the button was never pressed");
      return;
    }
    for (int i = 0; i < 45; ++i) app.StepBy(kFrame);
  } else {
    for (int i = 0; i < 4 * 60; ++i) app.StepBy(kFrame);  // the openings are over by then
  }
  for (auto _ : state) {
    state.PauseTiming();
    app.StepBy(kFrame);  // the frame loop draws too; what is timed is the drawing alone
    state.ResumeTiming();
    app.DrawFrame();
  }
  state.counters["graphics"] = app.Canvases().LastFrame().graphics;
  state.counters["draw_calls"] = app.Canvases().LastFrame().drawCalls;
  state.counters["peak_MiB"] = PeakMemoryMiB();
  state.SetLabel(app.GetWindow().RendererName());
}
BENCHMARK_CAPTURE(BM_DrawScene, FreeMode, Tarnvale::SceneObjectName::FREE_MODE_SCENE_NAME)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, SplashScene, Tarnvale::SceneObjectName::SPLASH_SCENE_NAME)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, PuzzleLevelMenu, Tarnvale::SceneObjectName::PUZZLE_LEVEL_SCENE_NAME)
    ->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstDrawnFrame(benchmark::State& state) {
  Tarnvale::Scenes::RegisterScenes();
  for (auto _ : state) {
    auto app = std::make_unique<Engine::Sdl::DesktopApp>(Offscreen(1280, 720));
    app->Start("Gallery");
    app->StepBy(Engine::kTicksPerSecond / 60);
    benchmark::DoNotOptimize(app->Canvases().LastFrame().graphics);
    state.PauseTiming();  // shutting down is not part of starting up
    app.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_StartUpToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// A button that starts a clip the moment it is pressed, as the action buttons do.
class PressToPlay : public Engine::Component, public Engine::PointerDownHandler {
 public:
  std::shared_ptr<Engine::AudioClip> clip;
  std::uint64_t pressedAt = 0;  // performance counter when the handler ran
  void OnPointerDown(Engine::PointerEventData&) override {
    pressedAt = SDL_GetPerformanceCounter();
    GetComponent<Engine::AudioSource>()->PlayOneShot(clip);
  }
};

PressToPlay* gButton = nullptr;

void BuildButtonScene() {
  auto* button = Box("Button", MakeCanvas(), {960, 540}, {400, 400});
  button->AddComponent<Engine::Image>();
  button->AddComponent<Engine::AudioSource>();
  gButton = button->AddComponent<PressToPlay>();
  gButton->clip = std::make_shared<Engine::AudioClip>("beep", 1, 44100, std::vector<std::int16_t>(4410, 12000));
}

// A press sent through SDL's own event queue from its timer thread, so that it comes
// at any moment of a frame and takes the whole way in: event pump, input state, pointer
// events, the handler, the mixer's command queue, the audio callback.
struct TimedPress {
  std::atomic<std::uint64_t> at{0};
  static Uint32 Send(Uint32, void* self) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 960;
    e.button.y = 540;
    static_cast<TimedPress*>(self)->at.store(SDL_GetPerformanceCounter());
    SDL_PushEvent(&e);
    return 0;
  }
};

void BM_PressToFirstMixedSample(benchmark::State& state) {
  Engine::Scenes::Register("BenchButtonScene", BuildButtonScene);
  Engine::Sdl::DesktopApp app(Offscreen(1920, 1080));
  app.Start("BenchButtonScene");
  Engine::Sdl::AudioDevice* device = app.Audio();
  if (!device) {
    state.SkipWithError("no audio device");
    return;
  }
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double framesMs = 0, deviceMs = 0;
  for (int i = 0; i < 5; ++i) app.Step();
  TimedPress press;
  int round = 0;
  for (auto _ : state) {
    press.at = 0;
    gButton->pressedAt = 0;
    device->Arm();
    // Spread the presses over the frame: 0 to 16 ms after a frame began.
    SDL_AddTimer(static_cast<Uint32>(round++ * 7 % 17), &TimedPress::Send, &press);
    while (!device->FirstSoundAfterArm() || gButton->pressedAt == 0) app.Step();
    const double toHandler = static_cast<double>(gButton->pressedAt - press.at) / frequency;
    const double toMixer = static_cast<double>(*device->FirstSoundAfterArm() - gButton->pressedAt) / frequency;
    // The sample is heard once the buffer it was mixed into has played.
    state.SetIterationTime(toHandler + toMixer + device->BufferSeconds());
    framesMs += toHandler * 1000;
    deviceMs += toMixer * 1000;
    Engine::InputFeed::MouseButtonUp(0);
    // The clip ends, and its last buffer plays out, before the next press.
    while (gButton->GetComponent<Engine::AudioSource>()->IsPlaying()) app.Step();
    for (int k = 0; k < 3; ++k) app.Step();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["frames_ms"] = framesMs / n;
  state.counters["to_mixer_ms"] = deviceMs / n;
  state.counters["buffer_ms"] = device->BufferSeconds() * 1000;
  state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_PressToFirstMixedSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
