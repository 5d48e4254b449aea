/*
 * Implements the shared steps of the puzzle scene tests by stepping the headless harness frame by
 * frame until a condition holds or a frame budget runs out. The constructor sets up assets, scenes
 * and platform and subscribes to the game's events, which fill the notices that tests and the
 * opening step read. A level has to be opened first, since the other steps reach the scene's
 * objects through their singletons or by name. Building and playing both go through one scripted
 * finger, while popup buttons are tapped with the pointer.
 */
#include "PuzzleScenesFixture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/backend/headless/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "modes/puzzle/ActionPanelScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"
#include "scenes/PuzzleProgramHand.h"
#include "scenes/PuzzleProgramRunner.h"
#include "scenes/SceneList.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "support/LayoutFloors.h"
#include "ui/PopupConfirmButtonScript.h"

namespace PuzzleScenes {
namespace {

using Engine::GameObject;
using namespace Tarnvale;
using namespace Tarnvale::PuzzleMode;

// In frames: 120 seconds at 60 frames a second, so 7200.
constexpr int kLongestRun = 60 * 120;

}  // namespace

// A name the parser rejects throws, so a typo in a test's program can't pass as a shorter program.
Program Blocks(const std::string& names) {
  Program program;
  if (auto problem = Scenes::PuzzleProgramRunner::Parse(names, program)) throw std::invalid_argument(*problem);
  return program;
}

PuzzleScenesFixture::PuzzleScenesFixture() {
  auto roots = Engine::Resources::DefaultRoots();
  roots.emplace_back(TARNVALE_GENERATED_ASSETS_DIR);
  Engine::Resources::SetRoots(roots);
  Scenes::RegisterScenes();
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = true});
  // Each handler keeps a reference to its vector inside the notices member, so a test may assign
  // fresh notices between levels and recording goes on.
  const auto at = [](std::vector<std::int64_t>& list) { return [&list] { list.push_back(Now()); }; };
  subscriptions_.Add(PuzzleContainerScript::ContainerReady, at(notices.containerReady));
  subscriptions_.Add(GameControllerScript::RestartFire, at(notices.restartFire));
  subscriptions_.Add(EndLevelPopupPanelScript::ReplayLevel, at(notices.replayLevel));
  subscriptions_.Add(GameControllerScript::LevelWin, [this](int stars) { notices.levelWin.push_back(stars); });
  subscriptions_.Add(GameControllerScript::LevelLost,
                     [this](const std::string& reason) { notices.levelLost.push_back(reason); });
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool fire) { notices.resetLevel.push_back(fire); });
}

void PuzzleScenesFixture::TearDown() {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  for (const std::string& line : Engine::Log::Lines())
    EXPECT_TRUE(line.rfind("INPUT: ", 0) == 0 || line.rfind("SCENE: ", 0) == 0) << line;
}

void PuzzleScenesFixture::Open(int level, int width, int height) {
  Engine::Headless::Device::SetScreenSize(width, height);
  StateControllerScript::SetMaxUnlockedLevel(level);
  StateControllerScript::SetCurrentLevel(level);
  harness.LoadScene(GameInfo::IsPlaygroundSizeSmall(level) ? SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME
                                                           : SceneObjectName::PUZZLE_MODE_SCENE_NAME);
  harness.RunFrames(1);
}

void PuzzleScenesFixture::OpenReady(int level, int width, int height) {
  Open(level, width, height);
  // Notices pile up over a test that opens several levels, so the wait is for one more than now:
  // with 1 recorded earlier, it ends at 2.
  const std::size_t before = notices.containerReady.size();
  if (TutorialPopupPanelScript::Instance()->IsOpen()) CloseStartPopup();
  ASSERT_TRUE(harness.RunUntil([&] { return notices.containerReady.size() > before; }, 600))
      << "the board never opened";
}

void PuzzleScenesFixture::TapPopupButton(const std::string& name) {
  // The button is looked up anew on each check, because it may not exist yet or may still be
  // disabled or covered.
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        GameObject* button = GameObject::Find(name);
        return button && button->GetComponent<PopupConfirmButtonScript>()->IsEnabled &&
               TestSupport::TakesTheFinger(name);
      },
      120))
      << name << " never answered";
  pointer.Tap(name);
}

void PuzzleScenesFixture::CloseStartPopup() {
  auto& panel = *TutorialPopupPanelScript::Instance();
  // Copes with a popup of one or two pages: the loop ends early once the panel has closed.
  for (int page = 0; page < 2 && panel.IsOpen(); ++page) TapPopupButton(kConfirmButton);
  ASSERT_FALSE(panel.IsOpen());
}

void PuzzleScenesFixture::RunHand(const Program& program, bool andPlay) {
  auto* hand = GameObject::Create("ProgramHand")->AddComponent<Scenes::PuzzleProgramHand>();
  hand->program = program;
  hand->pressPlay = andPlay;
  using Stage = Scenes::PuzzleProgramHand::Stage;
  // Failure ends the wait as well, so the hand's own message is reported instead of a timeout
  // after 3600 frames.
  ASSERT_TRUE(harness.RunUntil(
      [&] { return hand->CurrentStage() == Stage::Done || hand->CurrentStage() == Stage::Failed; }, 60 * 60))
      << "the finger placed " << hand->Placed() << " blocks";
  ASSERT_EQ(hand->Failure(), "");
  GameObject::Destroy(&hand->gameObject());
  // The finger lifts in the frame after its last press.
  harness.RunFrames(1);
}

void PuzzleScenesFixture::Build(const std::string& blocks) {
  RunHand(Blocks(blocks), false);
  // The last block slides into its cell.
  harness.RunFrames(15);
}

// Returns once play is pressed, with the run still going, so a test can look at the board mid-run.
void PuzzleScenesFixture::Play(const std::string& blocks) { RunHand(Blocks(blocks), true); }

void PuzzleScenesFixture::RunToTheEnd() {
  ASSERT_TRUE(harness.RunUntil([] { return EndLevelPopupPanelScript::Instance()->IsOpen(); }, kLongestRun))
      << "no end-of-level popup";
}

void PuzzleScenesFixture::RunUntilScene(const std::string& name) {
  // Reloading the same scene keeps its name, so a changed controller is what proves the load. The
  // old pointer is only compared, never dereferenced, as its object may be gone.
  const GameControllerScript* before = GameControllerScript::Instance();
  ASSERT_TRUE(harness.RunUntil(
      [&] { return Engine::Scenes::ActiveScene().Name() == name && GameControllerScript::Instance() != before; }, 600))
      << "never loaded " << name;
}

std::int64_t PuzzleScenesFixture::Now() { return Engine::Time::FrameCount(); }

// Throws because a function returning a reference can't use the fatal assertions, which need a
// void return.
GameObject& PuzzleScenesFixture::Object(const std::string& name) {
  GameObject* o = GameObject::Find(name);
  if (!o) throw std::runtime_error("no active object " + name);
  return *o;
}

Block& PuzzleScenesFixture::PaletteBlock(PuzzleActionType type) {
  // Blocks of the same type can be in other states, so the type alone doesn't identify the
  // palette's one.
  for (Block* block : ActionPanelScript::Instance()->actions->GetComponentsInChildren<Block>())
    if (block->actionType == type && block->ActionState() == Block::State::OnTab) return *block;
  throw std::runtime_error("no palette block");
}

Program PuzzleScenesFixture::ProgramTypes() { return SequenceScript::Instance()->ProgramActions(); }

Engine::Vec2 PuzzleScenesFixture::CellPoint(int index) {
  const auto* area = Object(kProgramArea).GetComponent<Engine::RectTransform>();
  // The cell's position is local to the program area: it goes to canvas units first, then the
  // scale factor turns it into the screen units the pointer uses.
  return area->LocalToCanvas().Apply(SequenceScript::Instance()->CellPosition(index)) * area->ScaleFactor();
}

Engine::Vec2 PuzzleScenesFixture::CentreOf(const std::string& name) {
  return Object(name).GetComponent<Engine::RectTransform>()->ScreenRect().Center();
}

}  // namespace PuzzleScenes
