// What the child waits for on every frame: one whole frame of each scene of the app
// (its logic, the posing of its figures, the layout of its texts, the drawing and the
// present), drawn by the software renderer at 1920 x 1080 as on a laptop without a
// working graphics driver. Every registered scene gets its benchmark,
// BM_DrawScene/<scene name>, so `--benchmark_filter=BM_DrawScene` runs them all; a scene
// that must be brought into a state first (a button held) says how in kPoses. Beside
// them, BM_DrawScene/BenchBusy: a screen far busier than any scene of the app.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../BenchFigures.h"
#include "DesktopBenchSupport.h"
#include "engine/backend/sdl/DesktopApp.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/free/ActionScript.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/sequence/SequenceScript.h"
#include "scenes/FreeModeScene.h"
#include "scenes/PuzzleProgramHand.h"
#include "scenes/PuzzleProgramRunner.h"
#include "scenes/SceneList.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"

namespace {

using DesktopBench::Box;
using DesktopBench::kFrame;
using Engine::GameObject;
namespace fs = std::filesystem;

// How a scene is brought to the moment that is timed. Without an entry a scene runs two
// seconds first, so its opening (fades, popups coming up) is over.
struct Pose {
  std::function<void(Engine::Sdl::DesktopOptions&)> options;  // before the app starts
  std::function<void()> beforeStart;                          // once the app's store is there
  std::function<bool()> ready;                                // run frames until this holds
  int framesAfterReady = 0;
  // Plays the child's part once the scene runs (drags, taps); says what kept it from the
  // moment to time, or nothing.
  std::function<std::string(Engine::Sdl::DesktopApp&)> act;
};

constexpr int kSettleFrames = 120;
constexpr const char* kBusyScene = "BenchBusy";

fs::path BenchAssets();

// Sequence Mode, opened, with a program of four blocks dragged in with the mouse: two
// movements, then two blocks of the second tab, whose seventeen blocks show.
std::string SequenceProgramOfFour(Engine::Sdl::DesktopApp& app) {
  const auto frames = [&app](int n) {
    for (int i = 0; i < n; ++i) app.StepBy(kFrame);
  };
  const auto centre = [](const char* name) {
    return GameObject::Find(name)->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
  };
  const auto press = [&](const char* name) {
    Engine::InputFeed::MouseMove(centre(name));
    Engine::InputFeed::MouseButtonDown(0);
    frames(1);
  };
  const auto drag = [&](const char* from) {
    const Engine::Vec2 a = centre(from), b = centre("Sequence");
    press(from);
    for (int i = 1; i <= 10; ++i) {
      Engine::InputFeed::MouseMove(a + (b - a) * (static_cast<float>(i) / 10));
      frames(1);
    }
    Engine::InputFeed::MouseButtonUp(0);
    frames(20);
  };
  frames(kSettleFrames);  // the opening
  drag("BlockUp");
  drag("BlockLeft");
  press("TabEngines");
  Engine::InputFeed::MouseButtonUp(0);
  frames(20);
  drag("BlockRoar");
  drag("BlockFly");
  const auto* program = Tarnvale::SequenceMode::SequenceScript::Instance();
  return program && program->InstructionsCount() == 4 ? "" : "the program of four blocks was not built";
}

// A puzzle level with a winning program laid into the grid by the finger (the start popup
// closed, every block dragged), 1 s after play: the dragon in flight.
Pose PuzzleRun(int level, const char* blocks) {
  return {.options = nullptr,
          .beforeStart =
              [level] {
                Tarnvale::StateControllerScript::SetMaxUnlockedLevel(level);
                Tarnvale::StateControllerScript::SetCurrentLevel(level);
              },
          .ready = nullptr,
          .framesAfterReady = 0,
          .act = [blocks](Engine::Sdl::DesktopApp& app) -> std::string {
            std::vector<Tarnvale::PuzzleMode::PuzzleActionType> program;
            if (auto problem = Tarnvale::Scenes::PuzzleProgramRunner::Parse(blocks, program)) return *problem;
            auto* hand = GameObject::Create("ProgramHand")->AddComponent<Tarnvale::Scenes::PuzzleProgramHand>();
            hand->program = program;
            using Stage = Tarnvale::Scenes::PuzzleProgramHand::Stage;
            for (int i = 0; i < 60 * 60 && hand->CurrentStage() != Stage::Done; ++i) {
              if (hand->CurrentStage() == Stage::Failed) return "the finger could not lay the program";
              app.StepBy(kFrame);
            }
            if (hand->CurrentStage() != Stage::Done) return "the program was never played";
            for (int i = 0; i < 60; ++i) app.StepBy(kFrame);
            return "";
          }};
}

// A menu after its opening (the main menu's roar, the level menu's levels all in), four
// seconds on; the level menu on the desert, eight levels unlocked, with stars and padlocks.
Pose MenuSettled() {
  return {.options = nullptr,
          .beforeStart =
              [] {
                using Tarnvale::StateControllerScript;
                StateControllerScript::SetMaxUnlockedLevel(8);
                StateControllerScript::SetCurrentLevel(8);
                for (int level = 4; level <= 7; ++level) StateControllerScript::SetLevelStar(level, 1 + level % 3);
              },
          .ready = [] { return true; },
          .framesAfterReady = 4 * 60,
          .act = nullptr};
}

bool FreeModeButtonHeld() {
  GameObject* button =
      GameObject::Find(Tarnvale::Scenes::FreeModeScene::ButtonName(Tarnvale::Scenes::FreeModeScene::Action::Up));
  return button && button->GetComponent<Tarnvale::FreeMode::ActionScript>()->IsPressed();
}

const std::map<std::string, Pose>& Poses() {
  // Free Mode with a button held (the developer's --hold presses it once the screen is
  // ready) 0.75 s into its loading: the ring half full and the dragon lit.
  static const std::map<std::string, Pose> poses{
      {Tarnvale::SceneObjectName::FREE_MODE_SCENE_NAME,
       {.options =
            [](Engine::Sdl::DesktopOptions& o) {
              o.hold = Tarnvale::Scenes::FreeModeScene::ButtonName(Tarnvale::Scenes::FreeModeScene::Action::Up);
            },
        .beforeStart = [] { Engine::Prefs::SetInt(Tarnvale::StateControllerScript::FREE_MODE_TUTORIAL, 1); },
        .ready = FreeModeButtonHeld,
        .framesAfterReady = 45,
        .act = nullptr}},
      {Tarnvale::SceneObjectName::SEQUENCE_MODE_SCENE_NAME,
       {.options = nullptr,
        .beforeStart = [] { Engine::Prefs::SetInt(Tarnvale::StateControllerScript::SEQUENCE_MODE_TUTORIAL, 1); },
        .ready = nullptr,
        .framesAfterReady = 0,
        .act = SequenceProgramOfFour}},
      // Level 7 on the small ground; level 19 on the big one, with its four fires.
      {Tarnvale::SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME,
       PuzzleRun(7, "Right,Up,Left,Up,Left,Up,Right,AirAttack")},
      {Tarnvale::SceneObjectName::PUZZLE_MODE_SCENE_NAME,
       PuzzleRun(19, "Up,Up,Right,AirAttack,Left,Up,Left,AirAttack,Up,Left,Left,AirAttack,Left,AirAttack")},
      {Tarnvale::SceneObjectName::SPLASH_SCENE_NAME, MenuSettled()},
      {Tarnvale::SceneObjectName::PUZZLE_LEVEL_SCENE_NAME, MenuSettled()},
      {kBusyScene,
       {.options = nullptr,
        .beforeStart = [] { Engine::Resources::SetRoots({BenchAssets()}); },
        .ready = nullptr,
        .framesAfterReady = 0,
        .act = nullptr}},
  };
  return poses;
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

// A screen busier than any of the app's: a background, 120 sprite buttons (a third of
// them in faded groups, some as filled loading rings), 40 texts with best fit and 20
// animated shape figures.
void BuildBusyScene() {
  auto* canvas = DesktopBench::MakeCanvas();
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

void BM_DrawScene(benchmark::State& state, const std::string& scene) {
  const auto found = Poses().find(scene);
  const Pose pose = found != Poses().end() ? found->second : Pose{};
  auto options = DesktopBench::Offscreen(1920, 1080);
  if (pose.options) pose.options(options);
  Engine::Sdl::DesktopApp app(options);
  if (pose.beforeStart) pose.beforeStart();
  app.Start(scene);
  if (pose.act) {
    if (const std::string problem = pose.act(app); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      return;
    }
  } else if (pose.ready) {
    for (int i = 0; i < 600 && !pose.ready(); ++i) app.StepBy(kFrame);
    if (!pose.ready()) {
      state.SkipWithError("the scene never got to the moment that is timed");
      return;
    }
    for (int i = 0; i < pose.framesAfterReady; ++i) app.StepBy(kFrame);
  } else {
    for (int i = 0; i < kSettleFrames; ++i) app.StepBy(kFrame);
  }
  double redrawn = 0;
  for (auto _ : state) {
    app.StepBy(kFrame);
    redrawn += static_cast<double>(app.Canvases().LastFrame().redrawnPixels);
  }
  // The share of the screen drawn again per frame, on average (the rest kept its pixels).
  if (state.iterations() > 0)
    state.counters["redrawn"] = redrawn / static_cast<double>(state.iterations()) / (1920.0 * 1080.0);
  state.counters["graphics"] = app.Canvases().LastFrame().graphics;
  state.counters["draw_calls"] = app.Canvases().LastFrame().drawCalls;
  state.counters["peak_MiB"] = DesktopBench::PeakMemoryMiB();
  state.SetLabel(app.GetWindow().RendererName());
}

}  // namespace

namespace DesktopBench {

void RegisterDrawSceneBenchmarks() {
  Tarnvale::Scenes::RegisterScenes();
  Engine::Scenes::Register(kBusyScene, BuildBusyScene);
  for (const std::string& scene : Engine::Scenes::RegisteredNames())
    benchmark::RegisterBenchmark(("BM_DrawScene/" + scene).c_str(), BM_DrawScene, scene)->Unit(benchmark::kMillisecond);
}

}  // namespace DesktopBench
