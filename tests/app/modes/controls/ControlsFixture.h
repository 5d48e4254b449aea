// The mode controls in a scene of their own, named as the activity they sit in: the
// services every control needs (click sound, fading controllers, texts, sound effects),
// the fixture figures and texts of this folder, and a record of the controls' notices
// by frame. The programs count blocks as the activities do.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/sequence/SequenceScript.h"
#include "scenes/PopupBuilder.h"
#include "support/UiTree.h"

namespace ControlsTest {

using Engine::Figure;
using Engine::GameObject;
using Tarnvale::BottomUiScript;
using Tarnvale::CategoriesScript;
using Category = CategoriesScript::Category;

// The programs hold their blocks in a list. The controls are under test, not the
// editing nor the transfer: these hold empty places and hear nothing, so that play
// sends and runs nothing.
template <class Program>
class CountingProgram : public Program {
 public:
  void Add() {
    this->instructions.emplace_back();
    Program::ActionAdded.Raise(nullptr);
  }
  void Remove() {
    this->instructions.pop_back();
    Program::ActionRemoved.Raise(nullptr);
  }

 protected:
  void OnEnable() override {}
  void OnDisable() override {}
  void Start() override {}
};
using PuzzleProgram = CountingProgram<Tarnvale::PuzzleMode::SequenceScript>;
using SequenceProgram = CountingProgram<Tarnvale::SequenceMode::SequenceScript>;

// The puzzle controller without its first frame, which reads the monitors and opens the
// level's popups that a scene of the controls has not got. It selects the level the
// store names and counts the blocks of the guided tutorial as in the puzzle scenes.
class PuzzleController : public Tarnvale::PuzzleMode::GameControllerScript {
 protected:
  void Start() override {}
};

// The frames (since start-up) at which the notices came.
struct Notices {
  std::vector<std::int64_t> stopDown, playSequence, playPuzzle, stopPuzzle, wheelDisappear;
  std::vector<Category> selected;
};

class ControlsFixture : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Resources::SetRoots(
        {std::filesystem::path(__FILE__).parent_path() / "fixtures", TARNVALE_GENERATED_ASSETS_DIR});
    const auto at = [](std::vector<std::int64_t>& list) { return [&list] { list.push_back(Now()); }; };
    subs.Add(BottomUiScript::StopDown, at(notices.stopDown));
    subs.Add(BottomUiScript::PlaySequence, at(notices.playSequence));
    subs.Add(BottomUiScript::PlayPuzzle, at(notices.playPuzzle));
    subs.Add(BottomUiScript::StopPuzzle, at(notices.stopPuzzle));
    subs.Add(BottomUiScript::WheelDisappear, at(notices.wheelDisappear));
    subs.Add(CategoriesScript::Selected, [this](Category c) { notices.selected.push_back(c); });
  }

  // No name the code asked of a figure, a text or a sound was missing, and nothing threw.
  void TearDown() override {
    for (const auto& line : Engine::Log::Lines()) EXPECT_EQ(line.rfind("INPUT: ", 0), 0u) << line;
  }

  // Loads the scene `name` with the services and a canvas, then what `build` adds, and
  // runs its first frame.
  void Load(const std::string& name, const std::function<void()>& build) {
    Engine::Scenes::Register(name, [this, build] {
      Tarnvale::Scenes::PopupBuilder::BuildPopupServices();
      auto* sfx = GameObject::Create("SfxPlayer");
      sfx->AddComponent<Engine::AudioSource>();
      sfx->AddComponent<Tarnvale::SfxPlayerScript>();
      canvas = TestSupport::MakeCanvas("Canvas");
      build();
    });
    harness.LoadScene(name);
    harness.RunFrames(1);
  }

  static Figure* AddFigure(GameObject* object, const std::string& name) {
    return object->AddComponent<Figure>(Engine::Resources::Load<Engine::FigureData>("figures/bars/" + name));
  }
  // A box on the canvas, or in `parent`, that takes taps.
  static Tarnvale::ClickableObjectScript* AddButton(const std::string& name, GameObject* parent, Engine::Vec2 centre) {
    return TestSupport::MakeBox(name, parent, centre, {120, 120})->AddComponent<Tarnvale::ClickableObjectScript>();
  }

  // The bottom bar with its figure and its button "PlayButton".
  BottomUiScript* BuildBar() {
    GameObject* bar = TestSupport::MakeBox("BottomBar", canvas, {960, 100}, {600, 200}, false);
    AddFigure(bar, "bottom-bar");
    auto* script = bar->AddComponent<BottomUiScript>();
    script->button = AddButton("PlayButton", bar, {300, 100});
    return script;
  }

  static std::string Current(Figure* figure, int track) {
    auto entry = figure->GetState().GetCurrent(track);
    return entry ? entry->AnimationName() : std::string();
  }
  static std::size_t Heard(const std::string& clip) {
    return Engine::Headless::Loudspeaker::Current().SoundsOf(clip).size();
  }
  static std::int64_t Now() { return Engine::Time::FrameCount(); }

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};
  GameObject* canvas = nullptr;
  Engine::Subscriptions subs;
  Notices notices;
};

}  // namespace ControlsTest
