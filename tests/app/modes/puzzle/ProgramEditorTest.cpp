// Building a puzzle program with the finger, run at 60 Hz: blocks dragged from the
// palette into the grid of the program, the room the program makes under the finger,
// blocks moved to another place or taken out, a full program, and what the palette
// offers on each level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleEditorRig.h"
#include "audio/SfxKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/GameInfo.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::BottomUiScript;
using Tarnvale::SfxKeys;
using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::SequenceScript;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr float kNear = 0.01f;
constexpr int kMove = 12;  // frames of a block's slide to its cell

class ProgramEditorTest : public PuzzleEditorFixture {
 protected:
  ProgramEditorTest() {
    subs.Add(SequenceScript::ActionAdded, [this](Block* b) { added.push_back(b); });
    subs.Add(SequenceScript::ActionReplaced, [this](Block* b) { replaced.push_back(b); });
    subs.Add(SequenceScript::ActionRemoved, [this](Block* b) { removed.push_back(b); });
  }

  static void ExpectAt(const Block& block, Engine::Vec2 local) {
    EXPECT_NEAR(LocalPoint(block).x, local.x, kNear) << block.Name();
    EXPECT_NEAR(LocalPoint(block).y, local.y, kNear) << block.Name();
  }
  // Every block of the program in the cell of its place, with that place as its index
  // and, once the scene has heard of the change, its name.
  static void ExpectInPlace() {
    for (int i = 0; i < Editor().InstructionsCount(); ++i) {
      SCOPED_TRACE("block " + std::to_string(i));
      const Block& block = ProgramBlock(i);
      EXPECT_EQ(block.Index(), i);
      EXPECT_EQ(block.Name(), "Program" + std::to_string(i + 1));
      ExpectAt(block, Editor().CellPosition(i));
    }
  }
  std::vector<const Block*> ProgramBlocks() const {
    std::vector<const Block*> out;
    for (int i = 0; i < Editor().InstructionsCount(); ++i) out.push_back(&ProgramBlock(i));
    return out;
  }
  static std::size_t Shifts() { return Heard(SfxKeys::BLOCK_SHIFT); }
  static std::string Picture(const Block& block) {
    const Engine::Attachment* shown = block.actionBlockSkel->FindSlot(Block::ACTION_BLOCK_SLOT)->GetAttachment();
    return shown ? shown->name : std::string();
  }

  std::vector<Block*> added, replaced, removed;
  Engine::Subscriptions subs;
};

// The block lands in the first cell within 0.2 s at the program's size, takes hits again
// then, and a copy fades in on the palette where it rested, under its name.
TEST_F(ProgramEditorTest, APaletteBlockDroppedOnTheProgramTakesTheFirstCellAndIsReplacedOnThePalette) {
  OpenReady(6);
  EXPECT_EQ(Current(Figure(kBarFigureName)), BottomUiScript::LOOP_PLAY_OFF_ANIM);
  Block& up = PaletteBlock(PuzzleActionType::Up);
  const Engine::Vec2 rest = LocalPoint(up);
  HoldOver(up, CellPoint(0), 1);
  EXPECT_EQ(up.gameObject().Parent()->Name(), kDraggingLayerName);
  EXPECT_FLOAT_EQ(up.transform().localScale.x, Block::MAX_SCALE) << "grown while dragged";
  pointer.Release();
  const std::int64_t dropped = Now();
  EXPECT_THAT(added, ElementsAre(&up));
  EXPECT_EQ(&ProgramBlock(0), &up);
  EXPECT_EQ(up.ActionState(), BlockState::OnProgram);
  EXPECT_EQ(up.gameObject().Parent()->Name(), kProgramName);
  EXPECT_EQ(up.Name(), "Program1");
  EXPECT_EQ(Editor().EmptyIndex(), 1);
  EXPECT_EQ(Heard(SfxKeys::BEGIN_DRAG), 1u);
  EXPECT_EQ(Shifts(), 1u);
  EXPECT_EQ(Current(Figure(kBarFigureName)), BottomUiScript::LOOP_PLAY_ANIM);

  Block& copy = PaletteBlock(PuzzleActionType::Up);
  EXPECT_NE(&copy, &up);
  EXPECT_EQ(copy.Name(), "Block-forward");
  ExpectAt(copy, rest);
  EXPECT_TRUE(copy.IsEnabled());
  EXPECT_EQ(Current(copy), Block::ACTION_BLOCK_LOOP_ANIM);
  EXPECT_EQ(Picture(copy), Block::UP_ATTACHMENT);
  EXPECT_LT(copy.actionBlockSkel->color.a, 1) << "it fades in";

  RunFrames(kMove - 1);
  EXPECT_FALSE(up.IsEnabled());
  RunFrames(1);
  EXPECT_EQ(Now(), dropped + kMove);
  ExpectAt(up, Editor().CellPosition(0));
  EXPECT_FLOAT_EQ(up.transform().localScale.x, Block::REDUCED_SCALE_ON_SEQUENCE);
  EXPECT_TRUE(up.IsEnabled()) << "a program block can be moved again";
  EXPECT_FLOAT_EQ(copy.actionBlockSkel->color.a, 1);
}

// The program makes room under the finger: the blocks from the third on move one cell
// on, with one shift sound, and the new block lands in the gap.
TEST_F(ProgramEditorTest, ABlockHeldOverTheThirdOfFiveOpensAGapThereAndLandsInIt) {
  OpenReady(6);
  AddBlocks("UDLRU");
  const std::vector<const Block*> before = ProgramBlocks();
  const std::size_t shifts = Shifts();
  added.clear();

  Block& attack = PaletteBlock(PuzzleActionType::AirAttack);
  HoldOver(attack, CellPoint(2));
  EXPECT_EQ(Shifts(), shifts + 1);
  EXPECT_EQ(Editor().EmptyIndex(), 2);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("block " + std::to_string(i));
    const int cell = i < 2 ? i : i + 1;
    EXPECT_EQ(before[static_cast<std::size_t>(i)]->Index(), cell);
    ExpectAt(*before[static_cast<std::size_t>(i)], Editor().CellPosition(cell));
  }
  EXPECT_THAT(ProgramTypes(), ElementsAreArray(Blocks("UDLRU"))) << "nothing taken yet";

  pointer.Release();
  EXPECT_THAT(added, ElementsAre(&attack));
  EXPECT_EQ(&ProgramBlock(2), &attack);
  EXPECT_THAT(ProgramTypes(), ElementsAreArray(Blocks("UDALRU")));
  EXPECT_EQ(Editor().EmptyIndex(), 6);
  EXPECT_EQ(Shifts(), shifts + 2);
  RunFrames(kMove);
  ExpectInPlace();
}

// The finger leaving the program area closes the gap again; let go elsewhere, the block
// goes home and the program is as it was.
TEST_F(ProgramEditorTest, LeavingTheProgramClosesTheGapAndTheBlockGoesHome) {
  OpenReady(6);
  AddBlocks("UDLR");
  const std::vector<const Block*> before = ProgramBlocks();
  Block& left = PaletteBlock(PuzzleActionType::Left);
  const Engine::Vec2 rest = LocalPoint(left);
  HoldOver(left, CellPoint(1));
  ExpectAt(*before[1], Editor().CellPosition(2));
  ExpectAt(*before[3], Editor().CellPosition(4));
  const std::size_t shifts = Shifts();

  pointer.MoveToPoint(kEmptySpot);
  EXPECT_EQ(Shifts(), shifts + 1);
  EXPECT_EQ(Editor().EmptyIndex(), 4);
  RunFrames(kMove);
  EXPECT_EQ(ProgramBlocks(), before);
  ExpectInPlace();
  pointer.Release();
  Settle();
  EXPECT_EQ(left.ActionState(), BlockState::OnTab);
  ExpectAt(left, rest);
  EXPECT_FLOAT_EQ(left.transform().localScale.x, left.ReducedScaleOnTab());
  EXPECT_THAT(added, testing::SizeIs(4)) << "only the four of the program";
  EXPECT_EQ(Editor().InstructionsCount(), 4);
}

// A block of the program moved over the first: the first and the second make room, it
// lands in cell 0, and the program says it was put down again, not added.
TEST_F(ProgramEditorTest, AProgramBlockMovedOverTheFirstTakesItsPlace) {
  OpenReady(6);
  AddBlocks("UDLR");
  const std::vector<const Block*> before = ProgramBlocks();
  Block& third = ProgramBlock(2);
  added.clear();
  // Over the top of the row, so that the finger crosses no other block on its way.
  const float overRow = CellPoint(0).y + 50;
  HoldAlong(third, {{CellPoint(2).x, overRow}, {CellPoint(0).x, overRow}, CellPoint(0)});
  EXPECT_EQ(Editor().EmptyIndex(), 0);
  ExpectAt(*before[0], Editor().CellPosition(1));
  ExpectAt(*before[1], Editor().CellPosition(2));
  ExpectAt(*before[3], Editor().CellPosition(3));  // behind the old place, nothing moves

  pointer.Release();
  EXPECT_THAT(replaced, ElementsAre(&third));
  EXPECT_THAT(added, IsEmpty());
  EXPECT_THAT(ProgramBlocks(), ElementsAre(&third, before[0], before[1], before[3]));
  EXPECT_THAT(ProgramTypes(), ElementsAreArray(Blocks("LUDR")));
  RunFrames(kMove);
  ExpectInPlace();
  EXPECT_FLOAT_EQ(third.transform().localScale.x, Block::REDUCED_SCALE_ON_SEQUENCE);
}

// The blocks behind the one taken out close up as the finger leaves the program; let
// go outside, it is taken out and fades away.
TEST_F(ProgramEditorTest, TakingABlockOutOfTheMiddleClosesTheGap) {
  OpenReady(6);
  AddBlocks("UDLRA");
  const std::vector<const Block*> before = ProgramBlocks();
  Block& second = ProgramBlock(1);
  pointer.PressAt(ScreenPoint(second));
  pointer.MoveToPoint(ScreenPoint(second) + Engine::Vec2{0, 20});
  EXPECT_EQ(Editor().EmptyIndex(), 1) << "its cell is the gap";
  pointer.MoveToPoint(kEmptySpot);
  RunFrames(kMove);
  for (int i = 2; i < 5; ++i) ExpectAt(*before[static_cast<std::size_t>(i)], Editor().CellPosition(i - 1));

  pointer.Release();
  EXPECT_THAT(removed, ElementsAre(&second));
  EXPECT_THAT(ProgramTypes(), ElementsAreArray(Blocks("ULRA")));
  EXPECT_EQ(Editor().EmptyIndex(), 4);
  EXPECT_EQ(second.ActionState(), BlockState::Destroyed);
  EXPECT_EQ(second.Name(), SequenceScript::REMOVED_INSTRUCTION_NAME);
  EXPECT_EQ(Current(Figure(kBarFigureName)), BottomUiScript::LOOP_PLAY_ANIM) << "four blocks left";
  ExpectInPlace();
  RunFrames(kFade + 1);
  EXPECT_EQ(Engine::GameObject::Find(SequenceScript::REMOVED_INSTRUCTION_NAME), nullptr) << "faded and gone";

  // The last one out turns play off.
  for (int left = 4; left > 0; --left) TakeOut(0);
  EXPECT_EQ(Editor().InstructionsCount(), 0);
  EXPECT_EQ(Current(Figure(kBarFigureName)), BottomUiScript::LOOP_PLAY_OFF_ANIM);
}

// Sixteen blocks fill the grid row by row; then the program area takes no drops and a
// palette block held over it moves nothing, but a block lifted from the program frees
// its cell and is taken back there.
TEST_F(ProgramEditorTest, SixteenBlocksFillTheGridAndAFullProgramTakesOnlyItsOwnBlocksBack) {
  OpenReady(12);
  AddBlocks("UDLRAUDLRAUDLRAU");
  ASSERT_EQ(Editor().InstructionsCount(), Tarnvale::PuzzleMode::GameControllerScript::ACTION_MAX);
  EXPECT_NEAR(Editor().CellPosition(5).x, -67, kNear);
  EXPECT_NEAR(Editor().CellPosition(5).y, 66.5f, kNear);
  EXPECT_NEAR(Editor().CellPosition(15).x, 203, kNear);
  EXPECT_NEAR(Editor().CellPosition(15).y, -195.5f, kNear);
  ExpectInPlace();
  EXPECT_FALSE(AreaTakesDrops());

  const std::vector<const Block*> before = ProgramBlocks();
  const std::size_t shifts = Shifts();
  Block& right = PaletteBlock(PuzzleActionType::Right);
  const Engine::Vec2 rest = LocalPoint(right);
  HoldOver(right, CellPoint(5));
  EXPECT_EQ(Shifts(), shifts);
  EXPECT_EQ(Editor().EmptyIndex(), 16);
  pointer.Release();
  Settle();
  EXPECT_EQ(right.ActionState(), BlockState::OnTab);
  ExpectAt(right, rest);
  EXPECT_EQ(ProgramBlocks(), before);

  Block& sixth = ProgramBlock(5);
  pointer.PressAt(ScreenPoint(sixth));
  pointer.MoveToPoint(ScreenPoint(sixth) + Engine::Vec2{0, 30});
  EXPECT_TRUE(AreaTakesDrops());
  pointer.Release();
  EXPECT_THAT(replaced, ElementsAre(&sixth));
  EXPECT_THAT(removed, IsEmpty());
  EXPECT_EQ(ProgramBlocks(), before);
  EXPECT_FALSE(AreaTakesDrops()) << "full again";
  RunFrames(kMove);
  ExpectInPlace();
}

// Without the air attack the four movement blocks spread over the palette, and so do
// their copies; with it the scene's places stay.
TEST_F(ProgramEditorTest, ThePaletteOffersTheAirAttackOnlyWhereTheLevelAllowsIt) {
  const PuzzleActionType movements[] = {PuzzleActionType::Up, PuzzleActionType::Down, PuzzleActionType::Left,
                                        PuzzleActionType::Right};
  const float spread[] = {GameInfo::UP_X_RED_POSITION, GameInfo::DOW_X_RED_POSITION, GameInfo::LEFT_X_RED_POSITION,
                          GameInfo::RIGHT_X_RED_POSITION};
  for (int level : {1, 2, 5, 6, 12, 20}) {
    SCOPED_TRACE("level " + std::to_string(level));
    OpenReady(level);
    const bool attack = GameInfo::IsAttackEnabled();
    EXPECT_EQ(attack, level >= 6);
    EXPECT_EQ(Engine::GameObject::Find("Block-air-attack") != nullptr, attack);
    for (int i = 0; i < 4; ++i) ExpectAt(PaletteBlock(movements[i]), {attack ? kPaletteX[i] : spread[i], 0});
    if (!attack && !GameInfo::IsGuidedTutorial()) {
      AddBlocks("R");
      ExpectAt(PaletteBlock(PuzzleActionType::Right), {spread[3], 0});
    }
  }
}

// In the authoring run the program is written to the log after every change and on
// play, each block with its index; play with an empty program only logs.
TEST_F(ProgramEditorTest, TheAuthoringRunLogsTheProgram) {
  Engine::Platform::Configure({.mobile = false, .editor = true, .development = true});
  const std::vector<std::string> expected = {"Up: 0",
                                             "Up: 0, Right: 1",
                                             "Right: 0",
                                             "No instructions in the program",
                                             "No instructions in the program",
                                             "Right: 0",
                                             "Right: 0, Up: 1",
                                             "Play pressed. Right: 0, Up: 1"};
  for (const std::string& line : expected) ExpectLogLine(line);
  std::vector<Program> runs;
  auto s = SequenceScript::ExecuteSequence.Subscribe([&](const Program& p) { runs.push_back(p); });
  OpenReady(6);
  AddBlocks("UR");
  TakeOut(0);
  TakeOut(0);
  BottomUiScript::PlayPuzzle.Raise();
  EXPECT_THAT(runs, IsEmpty());
  EXPECT_FALSE(Object(kBlockerName).GetComponent<Engine::Image>()->raycastTarget);
  BottomUiScript::StopPuzzle.Raise();
  AddBlocks("RU");
  PressPlay();
  EXPECT_THAT(runs, ElementsAre(Blocks("RU")));

  std::vector<std::string> lines;
  for (const std::string& line : Engine::Log::Lines())
    if (line.rfind("INPUT: ", 0) != 0 && line.rfind("SCENE: ", 0) != 0) lines.push_back(line);
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace PuzzleSceneTest
