#include "PuzzleSceneRig.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "PuzzleEditorRig.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/figure/Figure.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/PhysicsRaycaster.h"
#include "input/ClickableObjectScript.h"
#include "input/InputManager.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/PuzzleUiScript.h"
#include "modes/puzzle/StarsScript.h"
#include "modes/puzzle/ThresholdBottomMoverScript.h"
#include "modes/puzzle/ThresholdTopMoverScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzleGroundBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "support/ServicesRig.h"
#include "support/UiTree.h"

namespace PuzzleSceneTest {
namespace {

using Engine::GameObject;
using namespace Tarnvale;
using namespace Tarnvale::PuzzleMode;

// Kept at file level because the registered scene builders take no arguments. The fixture's
// constructor sets it before any scene is loaded, and every later build in the same test reads it
// again.
ProgramKind builtProgram = ProgramKind::StandIn;

void BuildPopups() {
  GameObject* canvas = Scenes::PopupBuilder::BuildPopupCanvas();
  Scenes::PuzzlePopupBuilder::BuildTutorialPopup(canvas);
  Scenes::PuzzlePopupBuilder::BuildEndLevelPopups(canvas);
  Scenes::PopupBuilder::BuildVolumePopup(canvas);
  Scenes::PopupBuilder::BuildHeadphonesPopup(canvas);
}

void BuildCompanions(GameObject* canvas) {
  GameObject* container = TestSupport::MakeBox(kContainerName, canvas, {480, 540}, {600, 700}, false);
  container->AddComponent<Engine::Figure>(Scenes::LoadFigure("figures/puzzle/container"));
  container->AddComponent<PuzzleContainerScript>();

  GameObject* display = TestSupport::MakeBox("StarsDisplay", canvas, {960, 1000}, {400, 100}, false);
  auto* stars = display->AddComponent<StarsScript>();
  // The array counts from 0 and the object names from 1: i = 2 gives "StarImage3" at x = 60 + 280
  // = 340.
  for (int i = 0; i < StarsScript::STAR_COUNT; ++i) {
    GameObject* star = TestSupport::MakeBox(StarImageName(i + 1), display, {60.0f + 140 * i, 50}, {100, 100});
    stars->stars[i] = star->GetComponent<Engine::Image>();
  }
  // These are the names that the tests expect back from StarDisplay(), which reads the sprite of
  // each star image.
  stars->activeStar = kActiveStar;
  stars->inactiveStar = kInactiveStar;

  GameObject* repeat = TestSupport::MakeBox(kRepeatButtonName, canvas, {1800, 100}, {140, 140});
  auto* ui = GameObject::Create("PuzzleUi", canvas)->AddComponent<PuzzleUiScript>();
  ui->repeatButton = repeat->AddComponent<ClickableObjectScript>();

  TestSupport::MakeBox(kTopMoverName, canvas, kMoverCentre, {200, 100}, false)
      ->AddComponent<PuzzleMode::ThresholdTopMoverScript>();
  TestSupport::MakeBox(kBottomMoverName, canvas, kMoverCentre, {200, 100}, false)
      ->AddComponent<PuzzleMode::ThresholdBottomMoverScript>();
  TestSupport::MakeBox(SceneObjectName::HOME_BUTTON, canvas, {1800, 1000}, {120, 120})
      ->AddComponent<ClickableObjectScript>();
}

// Runs on each load of a puzzle scene, also when the game itself moves on to another level. The
// current level must already be stored by then, since the ground is built from it.
void BuildPuzzleScene() {
  Scenes::SceneBasics::BuildSceneFrame();
  Scenes::PopupBuilder::BuildPopupServices();
  TestSupport::BuildServices();
  BuildPopups();
  GameObject* canvas = Scenes::MakeCanvas("PuzzleCanvas", {.matchWidthOrHeight = Scenes::MATCH_HEIGHT});
  // The field of the level the scene will open, as the scene of that size has it.
  Scenes::PuzzleGroundBuilder::Build(StateControllerScript::GetCurrentLevel(), canvas);
  BuildCompanions(canvas);
  if (builtProgram == ProgramKind::Editor)
    BuildEditor(canvas);
  else
    GameObject::Create("Sequence", canvas)->AddComponent<ProgramStandIn>();
  // The controller is created after the ground, the popups, the companions and the program, so all
  // of them exist by the time it is added.
  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<GameControllerScript>();
}

// Both puzzle scene names share one builder, because the field follows from the stored level and
// not from the name. The level scene is only a bare frame without a game controller, enough to see
// that the game arrives there.
void RegisterScenes() {
  Engine::Scenes::Register(SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME, BuildPuzzleScene);
  Engine::Scenes::Register(SceneObjectName::PUZZLE_MODE_SCENE_NAME, BuildPuzzleScene);
  Engine::Scenes::Register(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME, [] { Scenes::SceneBasics::BuildSceneFrame(); });
}

}  // namespace

// Turns one capital letter into one block: "ULA" becomes Up, Left, AirAttack. An empty string
// gives an empty program, and any other character, small letters included, throws, so a typing
// error cannot pass as a shorter program.
Program Blocks(const std::string& letters) {
  Program program;
  for (char c : letters) {
    switch (c) {
      case 'U':
        program.push_back(PuzzleActionType::Up);
        break;
      case 'D':
        program.push_back(PuzzleActionType::Down);
        break;
      case 'L':
        program.push_back(PuzzleActionType::Left);
        break;
      case 'R':
        program.push_back(PuzzleActionType::Right);
        break;
      case 'A':
        program.push_back(PuzzleActionType::AirAttack);
        break;
      default:
        throw std::invalid_argument(std::string("no block ") + c);
    }
  }
  return program;
}

// The entries are empty placeholders that only make the count right: "LLU" leaves three. They
// replace those of an earlier run and are in place before the event is raised, so a listener that
// asks for the count sees the new one.
void ProgramStandIn::Run(const Program& program) {
  instructions.assign(program.size(), {});
  ExecuteSequence.Raise(program);
}

void ProgramStandIn::Add() {
  instructions.emplace_back();
  ActionAdded.Raise(nullptr);
}

// The program is emptied on a reset whatever the flag says. A replay that raises no reset
// therefore keeps its instructions.
void ProgramStandIn::OnEnable() {
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool) { instructions.clear(); });
}

// Pairs with OnEnable: without it, enabling the object again would add a second subscription.
void ProgramStandIn::OnDisable() { subscriptions_.Clear(); }

std::string StarImageName(int number) { return "StarImage" + std::to_string(number); }

PuzzleSceneFixture::PuzzleSceneFixture(ProgramKind program) {
  builtProgram = program;
  Prepare();
  // Makes a handler that appends the current frame to one list of the notices. It holds a
  // reference to the list, which stays valid when a test writes notices = {}, because that empties
  // the members in place.
  const auto at = [](std::vector<std::int64_t>& list) { return [&list] { list.push_back(Now()); }; };
  subscriptions_.Add(GameControllerScript::StartOpening, at(notices.startOpening));
  subscriptions_.Add(PuzzleContainerScript::ActionAppear, at(notices.actionAppear));
  subscriptions_.Add(PuzzleContainerScript::ContainerReady, at(notices.containerReady));
  subscriptions_.Add(GameControllerScript::RestartFire, at(notices.restartFire));
  // Here and for LevelWin the value of the event is kept instead of the frame, so tests compare
  // flags and star counts.
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool restart) { notices.resetLevel.push_back(restart); });
  subscriptions_.Add(GameControllerScript::LevelWin, [this](int stars) { notices.levelWin.push_back(stars); });
  subscriptions_.Add(GameControllerScript::ActionAddedInTutorial,
                     [this](ActionScript*) { notices.tutorialInTutorial.push_back(Now()); });
  subscriptions_.Add(EndLevelPopupPanelScript::NextLevel, at(notices.nextLevel));
  subscriptions_.Add(EndLevelPopupPanelScript::ReplayLevel, at(notices.replayLevel));
  subscriptions_.Add(EndLevelPopupPanelScript::ReplayAndResetLevel, at(notices.replayAndReset));
  subscriptions_.Add(EndLevelPopupPanelScript::EndLevelPopupOpen, at(notices.endOpen));
  subscriptions_.Add(TutorialPopupPanelScript::TutorialPopupClose, at(notices.tutorialClose));
}

void PuzzleSceneFixture::Prepare() {
  auto roots = Engine::Resources::DefaultRoots();
  // The fixtures directory is found beside this source file and goes in front of the default
  // roots; the generated assets come after them.
  roots.insert(roots.begin(), std::filesystem::path(__FILE__).parent_path() / "fixtures");
  roots.emplace_back(TARNVALE_GENERATED_ASSETS_DIR);
  Engine::Resources::SetRoots(roots);
  RegisterScenes();
}

// Every logged line must either begin with one of the two diagnostic prefixes or equal an entry of
// expectedLines_ exactly. Calling rfind with position 0 tests the start of the line only, so
// "INPUT: " further along does not excuse it. An expected line that never appears is not reported.
void PuzzleSceneFixture::TearDown() {
  for (const std::string& line : Engine::Log::Lines()) {
    const bool diagnostic = line.rfind("INPUT: ", 0) == 0 || line.rfind("SCENE: ", 0) == 0;
    EXPECT_TRUE(diagnostic || std::find(expectedLines_.begin(), expectedLines_.end(), line) != expectedLines_.end())
        << line;
  }
}

// The screen size and the level have to be set before the load, as the scene builder reads the
// level. One frame is run afterwards, so the tests count their delays from the frame after
// loading.
void PuzzleSceneFixture::Open(int level, int screenWidth, int screenHeight) {
  Engine::Screen::SetSize(screenWidth, screenHeight);
  StateControllerScript::SetCurrentLevel(level);
  harness.LoadScene(GameInfo::IsPlaygroundSizeSmall(level) ? SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME
                                                           : SceneObjectName::PUZZLE_MODE_SCENE_NAME);
  harness.RunFrames(1);
}

void PuzzleSceneFixture::OpenReady(int level) {
  Open(level);
  if (TutorialPanel().IsOpen()) CloseTutorialPopup();
  RunUntilOpened();
}

void PuzzleSceneFixture::CloseTutorialPopup() {
  ASSERT_TRUE(TutorialPanel().IsOpen());
  // Start popups have one or two pages, so two presses are enough: level 3 closes on the first,
  // level 6 turns its page and closes on the second. A popup still open after that fails the check
  // below.
  for (int presses = 0; presses < 2 && TutorialPanel().IsOpen(); ++presses) {
    // The button answers once the popup has faded in, and again once a new page shows.
    RunFrames(kFade);
    Tap(kConfirmButton);
  }
  ASSERT_FALSE(TutorialPanel().IsOpen());
}

// Waits for a notice newer than those already recorded, so an earlier opening in the same test
// does not count. It has to be called before the container becomes ready, or the 600 frames (10 s)
// run out.
void PuzzleSceneFixture::RunUntilOpened() {
  const std::size_t before = notices.containerReady.size();
  ASSERT_TRUE(harness.RunUntil([&] { return notices.containerReady.size() > before; }, 600))
      << "the scene never opened";
}

// Allows 7200 frames, two minutes of play. The popup of an earlier run must be closed first, or
// the wait could end on that one.
void PuzzleSceneFixture::PlayToTheEnd(const Program& program) {
  TheProgram().Run(program);
  ASSERT_TRUE(harness.RunUntil([] { return EndPanel().IsOpen(); }, 60 * 120)) << "no end-of-level popup";
}

void PuzzleSceneFixture::RunUntilScene(const std::string& name) {
  // The old controller is remembered because the next level may use a scene of the same name, for
  // which the name alone would already match. The pointer is only compared and never followed,
  // since its object may be gone by then.
  const GameControllerScript* before = GameControllerScript::Instance();
  ASSERT_TRUE(harness.RunUntil(
      [&] { return Engine::Scenes::ActiveScene().Name() == name && GameControllerScript::Instance() != before; }, 600))
      << "never loaded " << name;
}

std::int64_t PuzzleSceneFixture::Now() { return Engine::Time::FrameCount(); }

// Taps count as on only if both the input manager and the main camera's raycaster let them
// through. A missing camera or raycaster reads as off.
bool PuzzleSceneFixture::TouchOn() {
  GameObject* camera = GameObject::Find(Scenes::SceneBasics::MAIN_CAMERA_NAME);
  const auto* raycaster = camera ? camera->GetComponent<Engine::PhysicsRaycaster>() : nullptr;
  return InputManager::TouchEvents() && raycaster && raycaster->Enabled();
}

// Counts what the loudspeaker has recorded so far, so a test that wants the effect of one step
// takes the count before it and compares.
std::size_t PuzzleSceneFixture::Heard(const std::string& clip) {
  return Engine::Headless::Loudspeaker::Current().SoundsOf(clip).size();
}

std::vector<std::int64_t> PuzzleSceneFixture::FramesOf(const std::string& clip) {
  std::vector<std::int64_t> out;
  for (const auto& sound : Engine::Headless::Loudspeaker::Current().SoundsOf(clip))
    out.push_back(sound.start / Engine::Headless::Harness::kFrameTicks);
  return out;
}

GameControllerScript& PuzzleSceneFixture::Controller() { return *GameControllerScript::Instance(); }
EndLevelPopupPanelScript& PuzzleSceneFixture::EndPanel() { return *EndLevelPopupPanelScript::Instance(); }
TutorialPopupPanelScript& PuzzleSceneFixture::TutorialPanel() { return *TutorialPopupPanelScript::Instance(); }
// The cast is unchecked and relies on the scene having been built with ProgramKind::StandIn.
ProgramStandIn& PuzzleSceneFixture::TheProgram() { return static_cast<ProgramStandIn&>(*SequenceScript::Instance()); }

// Throws with the missing name instead of returning null, so the readers below can use the result
// directly and a wrong name ends the test with a clear message.
GameObject& PuzzleSceneFixture::Object(const std::string& name) {
  GameObject* o = GameObject::Find(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

std::string PuzzleSceneFixture::TextOf(const std::string& object) {
  return Object(object).GetComponent<Engine::Text>()->text;
}

std::vector<std::string> PuzzleSceneFixture::StarDisplay() {
  std::vector<std::string> out;
  for (int i = 1; i <= StarsScript::STAR_COUNT; ++i)
    out.push_back(Object(StarImageName(i)).GetComponent<Engine::Image>()->sprite);
  return out;
}

// Gives the name of the attachment now in the slot, or an empty string if the slot shows nothing.
// A slot that does not exist throws, so the two cases cannot be confused.
std::string PuzzleSceneFixture::Shown(const std::string& figureObject, const std::string& slot) {
  const Engine::Slot* s = Object(figureObject).GetComponent<Engine::Figure>()->FindSlot(slot);
  if (!s) throw std::runtime_error("no slot " + slot);
  const Engine::Attachment* a = s->GetAttachment();
  return a ? a->name : std::string();
}

float PuzzleSceneFixture::BackgroundAlpha(const std::string& popup) {
  return Object(Scenes::PopupBuilder::BackgroundName(popup)).GetComponent<Engine::CanvasGroup>()->alpha;
}

}  // namespace PuzzleSceneTest
