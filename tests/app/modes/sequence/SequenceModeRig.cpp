/*
 * Builds a small Sequence Mode scene in code and gives the tests their ways of driving and reading
 * it. The fixture's constructor writes silent clips and copies art into a temporary asset folder,
 * then Prepare registers the scene builders and points the resource roots at that folder and the
 * fixtures. Loading the scene runs BuildSequenceMode, which assembles services, popups, board,
 * controls and finally the controller. The helpers find objects by the names given here, so a name
 * changed in a builder has to change in its lookup too. StartOver resets the application and
 * prepares it again within one test, while the asset folder stays as it is.
 */
#include "SequenceModeRig.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavCodec.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/PhysicsRaycaster.h"
#include "input/ClickableObjectScript.h"
#include "input/DropTargetScript.h"
#include "input/InputManager.h"
#include "modes/blocks/LocalPosition.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/sequence/ActionPanelScript.h"
#include "modes/sequence/ContainerScript.h"
#include "modes/sequence/DraggingParentScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "modes/sequence/ThresholdBottomMoverScript.h"
#include "modes/sequence/ThresholdScalerScript.h"
#include "modes/sequence/ThresholdTopMoverScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/SmoothMovementScript.h"
#include "shell/StateControllerScript.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "signalling/HeadphoneControllerScript.h"
#include "support/UiTree.h"
#include "ui/SequencePopupPanelScript.h"
#include "ui/SkeletonFaderScript.h"

namespace SequenceModeTest {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using namespace Tarnvale;
using namespace Tarnvale::SequenceMode;
namespace fs = std::filesystem;

constexpr Vec2 kBlockSize{120, 120};
constexpr Vec2 kFullScreen{1920, 1080};
// Half of kFullScreen on both axes, so a box of that size centred here spans 0 to 1920 and 0 to
// 1080. The two constants change together.
constexpr Vec2 kScreenCentre{960, 540};
constexpr int kSampleRate = 8000;  // lengths exact to the frame, small files

// Found beside this source file through __FILE__, so the source tree has to be present when the
// tests run.
fs::path FixturesDir() { return fs::path(__FILE__).parent_path() / "fixtures"; }

// Throws with the path when the data is missing, so the scene build stops at the figure at fault
// instead of handing a null pointer to a component. The roots set in Prepare must be in place
// first.
std::shared_ptr<const Engine::FigureData> FigureFile(const std::string& path) {
  auto data = Engine::Resources::Load<Engine::FigureData>(path);
  if (!data) throw std::runtime_error("no figure " + path);
  return data;
}

// A figure on an object of its own, drawn only: hits go to what the child presses.
Engine::Figure* AddFigure(GameObject* parent, const std::string& name, const std::string& path, Vec2 centre,
                          Vec2 size) {
  GameObject* o = TestSupport::MakeBox(name, parent, centre, size, false);
  auto* figure = o->AddComponent<Engine::Figure>(FigureFile(path));
  figure->raycastTarget = false;
  return figure;
}

// The block template, as the scene gives it to the palette. The figure is left a
// raycast target, as a template drawn in haste would have it: the block itself makes
// sure that only its image takes hits.
GameObject* BuildBlock(GameObject* parent) {
  GameObject* o = TestSupport::MakeBox("Block", parent, {0, 0}, kBlockSize);
  o->AddComponent<SmoothMovementScript>();
  // A child's centre is given from its parent's corner: half of 120 by 120 is (60, 60), which lays
  // the figure exactly over the block.
  GameObject* look = TestSupport::MakeBox("BlockFigure", o, kBlockSize * 0.5f, kBlockSize, false);
  auto* figure = look->AddComponent<Engine::Figure>(FigureFile("figures/sequence/action-block"));
  figure->color = Engine::Color::White().WithAlpha(0);  // the copies fade in
  auto* block = o->AddComponent<ActionScript>();
  block->actionBlockSkel = figure;
  block->actionBlockFader = look->AddComponent<SkeletonFaderScript>();
  return o;
}

// Both audio sources have play-on-awake turned off, so neither starts by itself when the scene
// loads, and each is added before the script that shares its object.
void BuildServices() {
  auto* services = GameObject::Create("Services");
  GameObject::Create("HeadphoneController", services)->AddComponent<HeadphoneControllerScript>();
  GameObject::Create("DeviceVolumeController", services)->AddComponent<DeviceVolumeControllerScript>();
  services->AddComponent<StateControllerScript>();
  auto* signals = GameObject::Create("HFSoundPlayer", services);
  signals->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  signals->AddComponent<HFSoundPlayerScript>();
  auto* effects = GameObject::Create("SfxPlayer", services);
  effects->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
  effects->AddComponent<SfxPlayerScript>();
}

// The object names "Movements" and "Engines" are what PaletteBlock searches under, and the
// category of each entry in kPalette decides which of the two becomes the block's parent.
void BuildPalette(GameObject* board) {
  GameObject* palette = TestSupport::MakeBox("Palette", board, kPaletteCentre, {1600, 200}, false);
  auto* panel = palette->AddComponent<ActionPanelScript>();
  GameObject* movements = TestSupport::MakeBox("Movements", palette, {800, 100}, {1600, 200}, false);
  GameObject* engines = TestSupport::MakeBox("Engines", palette, {800, 100}, {1600, 200}, false);
  panel->movements = movements;
  panel->engines = engines;
  // The panel gets the same builder that makes the palette blocks below, so blocks it builds from
  // the template have the same parts as those.
  panel->actionBlockTemplate = BuildBlock;
  for (const BlockSpec& spec : kPalette) {
    GameObject* o = BuildBlock(spec.category == Category::Movements ? movements : engines);
    // An action without an attachment gets the name "Block-none", which more than one block could
    // share. PaletteBlock therefore goes by actionType and not by name.
    o->SetName("Block-" + DragonAction::GetAttachmentFromActionType(spec.action).value_or("none"));
    // BuildBlock places each block at (0, 0); this moves it to the resting place from its entry.
    SetLocalPosition(*o->GetComponent<Engine::RectTransform>(), spec.rest);
    auto* block = o->GetComponent<ActionScript>();
    block->actionType = spec.action;
    block->actionCategory = spec.category;
    // The tabs open on the movements: the engines wait, invisible, for their tab.
    block->actionBlockSkel->color.a = spec.category == Category::Movements ? 1.f : 0.f;
  }
}

// The area is centred on kProgramCentre, and SlotScreenPoint adds slot positions to that same
// constant, so moving the area alone would send every drop to the wrong place. The figures,
// centred at (550, 100) in an 1100 by 200 box, cover it exactly and let hits through to the drop
// target.
void BuildProgram(GameObject* board) {
  GameObject* area = TestSupport::MakeBox(kProgramName, board, kProgramCentre, {1100, 200});
  area->AddComponent<DropTargetScript>();
  area->AddComponent<SequenceScript>();
  AddFigure(area, kSlotsName, "figures/sequence/slots", {550, 100}, {1100, 200})
      ->gameObject()
      .AddComponent<SlotScript>();
  AddFigure(area, kContainerName, "figures/sequence/container", {550, 100}, {1100, 200})
      ->gameObject()
      .AddComponent<ContainerScript>();
}

void BuildControls(GameObject* board) {
  GameObject* tabsObject = TestSupport::MakeBox("Categories", board, {100, 600}, {160, 400}, false);
  auto* tabs = tabsObject->AddComponent<CategoriesScript>();
  tabs->mySkel = AddFigure(tabsObject, "CategoryTabs", "figures/bars/categories", {80, 200}, {160, 400});
  tabs->movementsButton =
      TestSupport::MakeBox(kMovementsTabName, tabsObject, {80, 300}, {120, 120})->AddComponent<ClickableObjectScript>();
  // With centres at 300 and 150 and a height of 120, the tab buttons span 240 to 360 and 90 to
  // 210. The gap of 30 keeps a tap on one from landing on the other.
  tabs->enginesButton =
      TestSupport::MakeBox(kEnginesTabName, tabsObject, {80, 150}, {120, 120})->AddComponent<ClickableObjectScript>();

  GameObject* bar = TestSupport::MakeBox(kBottomBarName, board, {1700, 150}, {300, 200}, false);
  AddFigure(bar, "BottomBarFigure", "figures/bars/bottom-bar", {150, 100}, {300, 200});
  auto* bottom = bar->AddComponent<BottomUiScript>();
  // The search picks up the figure added two lines above, so the figure has to be there first. It
  // is the only one under the bar.
  bottom->mySkel = bar->GetComponentInChildren<Engine::Figure>(true);
  bottom->button =
      TestSupport::MakeBox(kPlayButtonName, bar, {150, 100}, {140, 140})->AddComponent<ClickableObjectScript>();
}

// The four boxes start with the same centre and size, so any difference in where or how large they
// end up comes from their scripts and settings.
void BuildScreenShapeCarriers(GameObject* canvas) {
  TestSupport::MakeBox(kTopBarName, canvas, kShapeCentre, {400, 100}, false)->AddComponent<ThresholdTopMoverScript>();
  TestSupport::MakeBox(kLowBarName, canvas, kShapeCentre, {400, 100}, false)
      ->AddComponent<ThresholdBottomMoverScript>();
  // The same script as on the low bar, but with the scale correction on, which lets a test compare
  // the two.
  TestSupport::MakeBox(kCorrectedBarName, canvas, kShapeCentre, {400, 100}, false)
      ->AddComponent<ThresholdBottomMoverScript>()
      ->applyScaleCorrection = true;
  auto* scaled =
      TestSupport::MakeBox(kScaledName, canvas, kShapeCentre, {400, 100}, false)->AddComponent<ThresholdScalerScript>();
  scaled->belowSecondThresholdCorrection = kBelowCorrection;
  scaled->aboveThirdThresholdCorrection = kThirdCorrection;
  scaled->aboveFourthThresholdCorrection = kFourthCorrection;
}

void BuildSequenceMode() {
  Scenes::SceneBasics::BuildSceneFrame();
  Scenes::PopupBuilder::BuildPopupServices();
  BuildServices();
  const auto popups = Scenes::PopupBuilder::BuildNoticePopups();
  // Goes into the canvas that the notice popups have just created, so it can only follow them.
  Scenes::PopupBuilder::BuildTransferFailedPopup(popups.canvas);

  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  // What the child edits, and over it, when raised, the blocker.
  GameObject* board = TestSupport::MakeBox("Board", canvas, kScreenCentre, kFullScreen, false);
  BuildPalette(board);
  BuildProgram(board);
  BuildControls(board);
  // Made after the palette, program and controls so that it lies over them. It starts clear and
  // lets hits through; the program script gets it below in order to raise it. The stop and home
  // buttons hang from the canvas and not from the board, which keeps them out from under it.
  auto* blocker = TestSupport::MakeBox(kBlockerName, board, kScreenCentre, kFullScreen)->GetComponent<Engine::Image>();
  blocker->color = Engine::Color::Clear();
  blocker->raycastTarget = false;
  // Looks the program up by name, so BuildProgram must already have run.
  GameObject::Find(kProgramName)->GetComponent<SequenceScript>()->raycastBlocker = blocker;

  // Reachable while the blocker is up.
  GameObject* stopObject = TestSupport::MakeBox(kStopButtonName, canvas, {1800, 600}, {120, 120});
  auto* stop = stopObject->AddComponent<StopSequenceScript>();
  stop->button = stopObject->AddComponent<ClickableObjectScript>();
  stop->mySkel = AddFigure(stopObject, kStopFigureName, "figures/sequence/stop-button", {60, 60}, {120, 120});
  TestSupport::MakeBox(SceneObjectName::HOME_BUTTON, canvas, {100, 1000}, {120, 120})
      ->AddComponent<ClickableObjectScript>();

  BuildScreenShapeCarriers(canvas);
  TestSupport::MakeBox("DraggingLayer", canvas, kScreenCentre, kFullScreen, false)
      ->AddComponent<DraggingParentScript>();

  // Comes last, when everything the controller may look for has been built, and carries its tag
  // before the script is added.
  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<GameControllerScript>();
}

// The path is relative to the root and has no extension: "sfx/click" becomes sfx/click.wav, and
// the clip itself is named "click". An existing file is replaced, which is what RestoreClip builds
// on.
void WriteClip(const fs::path& root, const std::string& path, double seconds) {
  const auto file = root / (path + ".wav");
  fs::create_directories(file.parent_path());
  const auto bytes =
      Engine::WavCodec::Encode(Engine::AudioClip::Silent(fs::path(path).filename().string(), seconds, kSampleRate));
  // Binary mode keeps the encoded bytes as they are on platforms that would otherwise translate
  // line ends.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void CopyArt(const fs::path& root, const char* folder) {
  const fs::path from = fs::path(TARNVALE_SOURCE_ASSETS_DIR) / folder;
  // fs::copy creates only the last directory of its target, so for "figures/popups" the folder
  // "figures" has to exist beforehand.
  fs::create_directories(root / folder);
  fs::copy(from, root / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Null means either no such object or no such component on it. TouchOn reads that as off, while
// Figure throws.
template <class T>
T* Find(const std::string& object) {
  GameObject* o = GameObject::Find(object);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

double ClipLength(const std::string& code) {
  static const std::map<std::string, double> lengths = {
      {HFSoundPlayerScript::S_PROGRAM_START, 0.4}, {HFSoundPlayerScript::S_PROGRAM_END, 0.3},
      {HFSoundPlayerScript::S_GO, 0.25},           {HFSoundPlayerScript::ROAR, 0.35},
      {HFSoundPlayerScript::FM_STOP, 0.5},         {HFSoundPlayerScript::S_START, 0.6},
  };
  const auto at = lengths.find(code);
  return at == lengths.end() ? 0.2 : at->second;
}

// The splash scene is only the bare frame: a place for the home button to lead to, whose name a
// test can check.
void RegisterScenes() {
  Engine::Scenes::Register(SceneObjectName::SEQUENCE_MODE_SCENE_NAME, BuildSequenceMode);
  Engine::Scenes::Register(SceneObjectName::SPLASH_SCENE_NAME, [] { Scenes::SceneBasics::BuildSceneFrame(); });
}

SequenceModeFixture::SequenceModeFixture() {
  for (int n = 1; n <= 30; ++n) {
    // Codes have two digits, so 5 becomes "05" and 30 stays "30". ClipLength and the file names
    // both use this form.
    const std::string code = (n < 10 ? "0" : "") + std::to_string(n);
    WriteClip(assets_.Path(), "Signal/" + std::string(HFSoundPlayerScript::HF_PREFIX) + code, ClipLength(code));
  }
  for (const char* effect : {"click", SfxKeys::BEGIN_DRAG, SfxKeys::BLOCK_SHIFT, SfxKeys::SCENE_APPEAR})
    WriteClip(assets_.Path(), std::string("sfx/") + effect, kEffectLength);
  for (const char* folder : {"figures/popups", "figures/bars", "en/text"}) CopyArt(assets_.Path(), folder);
  Prepare();
}

// Used by the constructor and again after each reset in StartOver, so any setting a fresh start
// needs belongs here.
void SequenceModeFixture::Prepare() {
  RegisterScenes();
  Engine::Resources::SetRoots({assets_.Path(), FixturesDir()});
  // The toy hears what the loudspeaker plays, as on a phone.
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = true});
  // Marks the introduction as seen, so scenes open without it by default. A test that wants it
  // calls ForgetTutorial after this and before Open.
  Engine::Prefs::SetInt(StateControllerScript::SEQUENCE_MODE_TUTORIAL, 1);
}

// Fails the test for each log line that neither begins with a known prefix nor equals an entry of
// expectedLines in full. A test that provokes a message has to list it there; a listed line that
// never appears is not reported.
void SequenceModeFixture::TearDown() {
  for (const std::string& line : Engine::Log::Lines()) {
    bool known = false;
    for (const char* prefix : {"INPUT: ", "Playing HF: ", "SCENE: ", SequenceScript::END_COMMAND_LOG_PREFIX})
      known = known || line.rfind(prefix, 0) == 0;
    for (const std::string& expected : expectedLines) known = known || line == expected;
    EXPECT_TRUE(known) << line;
  }
}

// A held pointer is released while the old scene still exists, and only then is the application
// reset. Clips are not written again, so one taken away by RemoveClip stays missing until
// RestoreClip.
void SequenceModeFixture::StartOver() {
  if (pointer.IsPressed()) pointer.Release();
  Engine::Application::Reset();
  Prepare();
}

void SequenceModeFixture::RemoveClip(const std::string& code) {
  fs::remove(assets_.Path() / ("Signal/" + std::string(HFSoundPlayerScript::HF_PREFIX) + code + ".wav"));
  // Without this, a clip that had already been loaded could still be served from the cache after
  // its file is gone.
  Engine::Resources::ClearCache();
}

void SequenceModeFixture::RestoreClip(const std::string& code) {
  WriteClip(assets_.Path(), "Signal/" + std::string(HFSoundPlayerScript::HF_PREFIX) + code, ClipLength(code));
  // Clears the cache here as well, so the next load goes back to the files and finds the clip
  // again.
  Engine::Resources::ClearCache();
}

void SequenceModeFixture::ForgetTutorial() { Engine::Prefs::DeleteKey(StateControllerScript::SEQUENCE_MODE_TUTORIAL); }

void SequenceModeFixture::Open() {
  harness.LoadScene(SceneObjectName::SEQUENCE_MODE_SCENE_NAME);
  harness.RunFrames(1);
}

// Waits up to 600 frames, 10 s at 60 Hz. On a first visit touch is on while the introduction is
// open, so this returns with the popup still showing. A failed ASSERT leaves only this helper, not
// the test that called it.
void SequenceModeFixture::OpenReady() {
  Open();
  ASSERT_TRUE(harness.RunUntil([] { return TouchOn(); }, 600)) << "the screen never got ready";
}

std::int64_t SequenceModeFixture::Frame() { return Engine::Time::FrameCount(); }

// The starting point is read at the moment of the call, so a block still moving is pressed where
// it is just then.
void SequenceModeFixture::DragBlock(Block& block, Vec2 to, int steps) {
  pointer.DragPoints({ScreenPoint(block), to}, steps);
}

void SequenceModeFixture::AddToProgram(Action action) {
  // Slots count from 0, so the number of blocks already in the program is also the index of the
  // next free slot: with two blocks, the drop goes to slot 2, the third.
  const int next = Program().InstructionsCount();
  DragBlock(PaletteBlock(action), SlotScreenPoint(next));
  ASSERT_EQ(Program().InstructionsCount(), next + 1) << "the drop was not taken";
  // A quarter of a second for movements after the drop to finish before the next step of the test.
  RunFrames(15);
}

// Dropping a block on the empty spot takes it out. The count is not checked here, so a caller that
// depends on it checks it.
void SequenceModeFixture::TakeOut(int index) {
  DragBlock(ProgramBlock(index), kEmptySpot);
  RunFrames(15);
}

void SequenceModeFixture::SendProgram() {
  pointer.Tap(kPlayButtonName);
  // Waits up to 1200 frames, 20 s, for the sending to end; the program may still be playing on
  // return. The condition also holds when nothing is being sent, so the tap must have started the
  // sending by now.
  ASSERT_TRUE(harness.RunUntil([] { return !Program().IsSendingProgram(); }, 60 * 20));
}

// Valid only while a scene with the script is loaded, so Open or OpenReady comes first.
SequenceScript& SequenceModeFixture::Program() { return *SequenceScript::Instance(); }

GameControllerScript& SequenceModeFixture::Controller() { return *GameControllerScript::Instance(); }

// Searches both tabs, whichever is open, and passes over blocks of the same action that are in any
// state but OnTab, such as one being dragged.
Block& SequenceModeFixture::PaletteBlock(Action action) {
  for (const char* parent : {"Movements", "Engines"})
    for (Block* block : GameObject::Find(parent)->GetComponentsInChildren<Block>())
      if (block->actionType == action && block->ActionState() == BlockState::OnTab) return *block;
  throw std::runtime_error("no palette block of that action");
}

Block& SequenceModeFixture::ProgramBlock(int index) {
  Block* block = Program().Instruction(index);
  if (!block) throw std::runtime_error("no program block " + std::to_string(index));
  return *block;
}

// Lists the actions in slot order; an index without a block throws through ProgramBlock instead of
// being skipped.
std::vector<Action> SequenceModeFixture::ProgramActions() {
  std::vector<Action> actions;
  for (int i = 0; i < Program().InstructionsCount(); ++i) actions.push_back(ProgramBlock(i).actionType);
  return actions;
}

Vec2 SequenceModeFixture::ScreenPoint(const Block& block) {
  return block.GetComponent<Engine::RectTransform>()->ScreenPosition();
}

Vec2 SequenceModeFixture::LocalPoint(const Block& block) {
  return GetLocalPosition(*block.GetComponent<Engine::RectTransform>());
}

Vec2 SequenceModeFixture::SlotScreenPoint(int index) { return kProgramCentre + Program().SlotPosition(index); }

// Touch counts as on only when the input manager lets events through and the main camera's
// raycaster is enabled. With no camera the answer is false, so it can be polled across a scene
// change.
bool SequenceModeFixture::TouchOn() {
  const auto* camera = Find<Engine::PhysicsRaycaster>(Scenes::SceneBasics::MAIN_CAMERA_NAME);
  return InputManager::TouchEvents() && camera && camera->Enabled();
}

std::vector<Heard> SequenceModeFixture::Signals() { return HeardSignals(); }

// Drops the frame numbers, for tests that care about which signals were heard and in what order
// but not when.
std::vector<std::string> SequenceModeFixture::Codes() {
  std::vector<std::string> out;
  for (const Heard& h : Signals()) out.push_back(h.code);
  return out;
}

std::size_t SequenceModeFixture::Effects(const std::string& key) {
  return Engine::Headless::Loudspeaker::Current().SoundsOf(key).size();
}

Engine::Figure& SequenceModeFixture::Figure(const std::string& object) {
  auto* figure = Find<Engine::Figure>(object);
  if (!figure) throw std::runtime_error("no figure " + object);
  return *figure;
}

std::string SequenceModeFixture::Current(const std::string& object, int track) {
  return Current(Figure(object), track);
}

// An empty string means that nothing is playing on the track.
std::string SequenceModeFixture::Current(Engine::Figure& figure, int track) {
  const auto entry = figure.GetState().GetCurrent(track);
  return entry ? entry->AnimationName() : std::string();
}

}  // namespace SequenceModeTest
