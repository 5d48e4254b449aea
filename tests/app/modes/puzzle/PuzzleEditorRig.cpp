/*
 * Objects are built by hand under the puzzle scene's canvas and then worked through a simulated
 * pointer, so a drop goes through the same hit and drop components as a child's touch. BuildEditor
 * puts palette, program area, hint and blocker on one board, and the bar and dragging layer beside
 * it on the canvas. The fixture looks blocks up afresh through the scene's objects, because a drop
 * changes which block stands on the palette. Adding a block runs from PaletteBlock through
 * HoldOver and HoldAlong to the release, and needs frames to settle before the next one.
 */
#include "PuzzleEditorRig.h"

#include <stdexcept>

#include "engine/core/Platform.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/ClickableObjectScript.h"
#include "input/DropTargetScript.h"
#include "modes/blocks/LocalPosition.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/ActionPanelScript.h"
#include "modes/puzzle/ActionsParentScript.h"
#include "modes/puzzle/DraggingParentScript.h"
#include "modes/puzzle/TutorialGuideScript.h"
#include "scenes/kit/SceneKit.h"
#include "shell/SmoothMovementScript.h"
#include "shell/Util.h"
#include "support/UiTree.h"
#include "ui/FaderScript.h"
#include "ui/SkeletonFaderScript.h"

namespace PuzzleSceneTest {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using namespace Tarnvale;
using namespace Tarnvale::PuzzleMode;

constexpr Vec2 kBlockSize{120, 120};
constexpr int kStepsPerLeg = 10;
constexpr Vec2 kFullScreen{1920, 1080};
constexpr Vec2 kScreenCentre{960, 540};
// Paired by index with kPaletteX: Up rests at -400 and AirAttack at 400, so a longer list here
// needs as many places there.
constexpr PuzzleActionType kPaletteOrder[] = {PuzzleActionType::Up, PuzzleActionType::Down, PuzzleActionType::Left,
                                              PuzzleActionType::Right, PuzzleActionType::AirAttack};

// A figure on an object of its own, drawn only: hits go to what the child presses.
Engine::Figure* AddFigure(GameObject* parent, const std::string& name, const std::string& path, Vec2 centre,
                          Vec2 size) {
  GameObject* o = TestSupport::MakeBox(name, parent, centre, size, false);
  auto* figure = o->AddComponent<Engine::Figure>(Scenes::LoadFigure(path));
  figure->raycastTarget = false;
  return figure;
}

// The block template, as the scene gives it to the palette: the block's image takes the
// hits and the drops, its figure fades in on a copy, and it rests at the palette's size.
GameObject* BuildBlock(GameObject* parent) {
  GameObject* o = TestSupport::MakeBox("Block", parent, {0, 0}, kBlockSize);
  o->transform.localScale = {Block::REDUCED_SCALE_ON_TAB, Block::REDUCED_SCALE_ON_TAB, Block::REDUCED_SCALE_ON_TAB};
  o->AddComponent<SmoothMovementScript>();
  o->AddComponent<DropTargetScript>();
  // Half of 120 x 120 is {60, 60}, the middle of the block.
  Engine::Figure* figure = AddFigure(o, "BlockFigure", "figures/puzzle/action-block", kBlockSize * 0.5f, kBlockSize);
  figure->color = Engine::Color::White().WithAlpha(0);
  auto* block = o->AddComponent<ActionScript>();
  block->actionBlockSkel = figure;
  block->actionBlockFader = figure->gameObject().AddComponent<SkeletonFaderScript>();
  return o;
}

void BuildPalette(GameObject* board) {
  auto* panel = GameObject::Create("Palette", board)->AddComponent<ActionPanelScript>();
  GameObject* actions = TestSupport::MakeBox(kActionsName, board, kActionsCentre, {900, 160}, false);
  actions->AddComponent<ActionsParentScript>()->yOver169 = kYOver169;
  panel->actions = actions;
  // The function itself is the template: the palette calls it for a new block when one has been
  // taken, so whatever a copy needs must be set up in BuildBlock.
  panel->actionBlockTemplate = BuildBlock;
  for (std::size_t i = 0; i < std::size(kPaletteOrder); ++i) {
    GameObject* o = BuildBlock(actions);
    const PuzzleActionType type = kPaletteOrder[i];
    o->SetName("Block-" + ActionScript::GetAttachmentFromActionType(type).value_or("none"));
    SetLocalPosition(*o->GetComponent<Engine::RectTransform>(), {kPaletteX[i], 0});
    auto* block = o->GetComponent<ActionScript>();
    block->actionType = type;
    // BuildBlock leaves the figure at alpha 0 for the fade; the blocks present from the start are
    // shown at once.
    block->actionBlockSkel->color.a = 1;
  }
}

void BuildProgram(GameObject* board) {
  GameObject* area = TestSupport::MakeBox(kProgramName, board, kProgramCentre, {560, 540});
  // Clear hides the image but leaves it a raycast target, which is what lets the area receive
  // drops.
  area->GetComponent<Engine::Image>()->color = Engine::Color::Clear();
  area->AddComponent<DropTargetScript>();
  area->AddComponent<SequenceScript>();
}

void BuildGuide(GameObject* board) {
  GameObject* guide = TestSupport::MakeBox(kGuideName, board, kProgramCentre, {200, 100});
  // The hint lies over the middle of the grid and would otherwise take the drops meant for the
  // cells under it.
  guide->GetComponent<Engine::Image>()->raycastTarget = false;
  guide->AddComponent<Engine::CanvasGroup>()->alpha = 0;
  guide->AddComponent<FaderScript>();
  guide->AddComponent<TutorialGuideScript>();
}

void BuildBar(GameObject* canvas) {
  GameObject* bar = TestSupport::MakeBox("BottomBar", canvas, {1200, 100}, {300, 200}, false);
  auto* bottom = bar->AddComponent<BottomUiScript>();
  bottom->mySkel = AddFigure(bar, kBarFigureName, "figures/bars/bottom-bar", {150, 100}, {300, 200});
  bottom->button =
      TestSupport::MakeBox(kPlayButtonName, bar, {150, 100}, {140, 140})->AddComponent<ClickableObjectScript>();
}

}  // namespace

// The order of creation is the stacking order: later children lie over earlier ones, so the
// blocker covers palette and program but not the bar, and a dragged block is drawn over
// everything.
void BuildEditor(GameObject* canvas) {
  // What the child edits, and over it, when raised, the blocker.
  GameObject* board = TestSupport::MakeBox("Board", canvas, kScreenCentre, kFullScreen, false);
  BuildPalette(board);
  BuildProgram(board);
  BuildGuide(board);
  auto* blocker = TestSupport::MakeBox(kBlockerName, board, kScreenCentre, kFullScreen)->GetComponent<Engine::Image>();
  blocker->color = Engine::Color::Clear();
  blocker->raycastTarget = false;
  // Found by name, so BuildProgram must have run before this.
  GameObject::Find(kProgramName)->GetComponent<SequenceScript>()->raycastBlocker = blocker;
  // The play and stop toggle stays reachable while a program runs.
  BuildBar(canvas);
  TestSupport::MakeBox(kDraggingLayerName, canvas, kScreenCentre, kFullScreen, false)
      ->AddComponent<PuzzleMode::DraggingParentScript>();
}

PuzzleEditorFixture::PuzzleEditorFixture() : PuzzleSceneFixture(ProgramKind::Editor) {
  // The program's log lines are for the authoring run; the tests that read them ask.
  Engine::Platform::Configure({.mobile = false, .editor = false, .development = true});
}

SequenceScript& PuzzleEditorFixture::Editor() { return *SequenceScript::Instance(); }

// The type alone is not enough: only a block in state OnTab counts. After a drop the old block is
// OnProgram and the next call gives its copy, so fetch the reference again for each drag.
Block& PuzzleEditorFixture::PaletteBlock(PuzzleActionType type) {
  for (Block* block : GameObject::Find(kActionsName)->GetComponentsInChildren<Block>())
    if (block->actionType == type && block->ActionState() == BlockState::OnTab) return *block;
  throw std::runtime_error("no palette block " + std::string(Tarnvale::Util::EnumName(type)));
}

Block& PuzzleEditorFixture::ProgramBlock(int index) {
  Block* block = Editor().Instruction(index);
  if (!block) throw std::runtime_error("no program block " + std::to_string(index));
  return *block;
}

Program PuzzleEditorFixture::ProgramTypes() { return Editor().ProgramActions(); }

Vec2 PuzzleEditorFixture::ScreenPoint(const Block& block) {
  return block.GetComponent<Engine::RectTransform>()->ScreenPosition();
}

// Relative to the parent, so values compare only while the block stays under the same one; a drag
// moves it from the palette to the dragging layer and then to the program.
Vec2 PuzzleEditorFixture::LocalPoint(const Block& block) {
  return GetLocalPosition(*block.GetComponent<Engine::RectTransform>());
}

// Cell positions are measured from the middle of the area. Cell 5 at (-67, 66.5) with the area
// centred on (480, 600) gives (413, 666.5), times the scale factor, which is 1 at 1920 x 1080.
Vec2 PuzzleEditorFixture::CellPoint(int index) {
  const auto* area = GameObject::Find(kProgramName)->GetComponent<Engine::RectTransform>();
  return area->LocalToCanvas().Apply(Editor().CellPosition(index)) * area->ScaleFactor();
}

Engine::Figure& PuzzleEditorFixture::Figure(const std::string& object) {
  auto* figure = Object(object).GetComponent<Engine::Figure>();
  if (!figure) throw std::runtime_error("no figure " + object);
  return *figure;
}

std::string PuzzleEditorFixture::Current(Engine::Figure& figure) {
  const auto entry = figure.GetState().GetCurrent(0);
  return entry ? entry->AnimationName() : std::string();
}

std::string PuzzleEditorFixture::Current(const Block& block) { return Current(*block.actionBlockSkel); }

bool PuzzleEditorFixture::AreaTakesDrops() { return Object(kProgramName).GetComponent<Engine::Image>()->raycastTarget; }

// The area spans y 330 to 870, so the sideways leg at 300 passes beneath it and only the second
// leg enters the grid.
void PuzzleEditorFixture::HoldOver(Block& block, Vec2 point, int frames) {
  HoldAlong(block, {{point.x, kBelowProgramY}, point}, frames);
}

void PuzzleEditorFixture::HoldAlong(Block& block, const std::vector<Vec2>& points, int frames) {
  pointer.PressAt(ScreenPoint(block));
  for (const Vec2 leg : points) {
    // Read once per leg, so that the ten steps are equal: a leg of 200 pixels moves 20 at a time
    // and ends on its point.
    const Vec2 from = pointer.Position();
    for (int step = 1; step <= kStepsPerLeg; ++step)
      pointer.MoveToPoint(from + (leg - from) * (static_cast<float>(step) / kStepsPerLeg));
  }
  RunFrames(frames);
}

void PuzzleEditorFixture::AddBlocks(const std::string& letters) {
  for (PuzzleActionType type : Blocks(letters)) {
    // The count before the drop is also the index of the first free cell, and the drop must raise
    // it by one.
    const int before = Editor().InstructionsCount();
    HoldOver(PaletteBlock(type), CellPoint(before), 1);
    pointer.Release();
    ASSERT_EQ(Editor().InstructionsCount(), before + 1) << "the drop was not taken";
    // The slide to the cell takes 12 frames and Settle runs 15, so the block and the palette's new
    // copy are at rest before the next press.
    Settle();
  }
}

// The blocks behind move down one index, so repeated calls with 0 empty the program from the
// front.
void PuzzleEditorFixture::TakeOut(int index) {
  pointer.DragPoints({ScreenPoint(ProgramBlock(index)), kEmptySpot}, 10);
  Settle();
}

void PuzzleEditorFixture::PlayWithEditor(const std::string& letters) {
  AddBlocks(letters);
  PressPlay();
  // The limit is 7200 frames, two minutes at 60 Hz. A failed assertion in AddBlocks leaves only
  // that method, so the run can still start with a shorter program.
  ASSERT_TRUE(harness.RunUntil([] { return EndPanel().IsOpen(); }, 60 * 120)) << "no end-of-level popup";
}

}  // namespace PuzzleSceneTest
