// Programs built with the finger and played with the bottom bar, at 60 Hz: whether play
// can be pressed, what the ground is handed, the running block lit as the ground runs
// it, the stop, and what becomes of the program after a win, a loss and a repeat.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleEditorRig.h"
#include "engine/ui/Image.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/GroundScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::BottomUiScript;
using Tarnvale::PuzzleMode::GroundScript;
using Tarnvale::PuzzleMode::SequenceScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::PuzzlePopupBuilder;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class EditorPlayTest : public PuzzleEditorFixture {
 protected:
  EditorPlayTest() {
    subs.Add(SequenceScript::ExecuteSequence, [this](const Program& p) { runs.push_back(p); });
    subs.Add(BottomUiScript::PlayPuzzle, [this] { plays.push_back(Now()); });
    subs.Add(BottomUiScript::StopPuzzle, [this] { stops.push_back(Now()); });
  }

  static std::string Bar() { return Current(Figure(kBarFigureName)); }
  static bool BlockerUp() {
    const Engine::Image* blocker = Object(kBlockerName).GetComponent<Engine::Image>();
    const Engine::GameObject& o = blocker->gameObject();
    return blocker->raycastTarget && o.SiblingIndex() + 1 == o.Parent()->ChildCount();
  }
  // What the blocks of the program show, in program order: "on" for the lit one.
  static std::vector<std::string> ProgramLooks() {
    std::vector<std::string> looks;
    for (int i = 0; i < Editor().InstructionsCount(); ++i) {
      const Block& block = ProgramBlock(i);
      looks.push_back(block.IsOn() ? "on" : Current(block));
    }
    return looks;
  }
  static std::vector<const Block*> Palette() {
    std::vector<const Block*> out;
    for (const Block* block : Object(kActionsName).GetComponentsInChildren<Block>())
      if (block->ActionState() == BlockState::OnTab) out.push_back(block);
    return out;
  }
  static bool PaletteTakeable() {
    for (const Block* block : Palette())
      if (!block->IsEnabled() || Current(*block) != Block::ACTION_BLOCK_LOOP_ANIM) return false;
    return true;
  }
  static bool PaletteDimmed() {
    for (const Block* block : Palette())
      if (block->IsEnabled() || Current(*block) != Block::ACTION_BLOCK_OFF_ANIM) return false;
    return true;
  }

  std::vector<Program> runs;
  std::vector<std::int64_t> plays, stops;
  Engine::Subscriptions subs;
};

TEST_F(EditorPlayTest, PlayCanBePressedOnlyWhileTheProgramHasBlocks) {
  OpenReady(6);
  EXPECT_EQ(Bar(), BottomUiScript::LOOP_PLAY_OFF_ANIM);
  PressPlay();
  EXPECT_THAT(plays, IsEmpty());

  AddBlocks("U");
  EXPECT_EQ(Bar(), BottomUiScript::LOOP_PLAY_ANIM);
  TakeOut(0);
  EXPECT_EQ(Bar(), BottomUiScript::LOOP_PLAY_OFF_ANIM);
  PressPlay();
  EXPECT_THAT(plays, IsEmpty());

  AddBlocks("UR");
  PressPlay();
  EXPECT_THAT(plays, ElementsAre(Now() - 1)) << "on the press";
  EXPECT_THAT(runs, ElementsAre(Blocks("UR")));
}

// While the ground runs the program the blocker is up, the palette is dimmed and the
// program's blocks are off, but for the one the ground runs; at the end of the run the
// bar stops it and everything comes back. The first block is a palette copy, so that
// it heard of the play after the ground had started.
TEST_F(EditorPlayTest, TheRunningBlockIsLitWhileTheGroundRunsIt) {
  OpenReady(2);
  AddBlocks("URUUU");
  TakeOut(0);
  Block& first = PaletteBlock(PuzzleActionType::Up);
  HoldOver(first, CellPoint(0));
  pointer.Release();
  Settle();
  ASSERT_EQ(ProgramTypes(), Blocks("URUUU"));
  ASSERT_EQ(&ProgramBlock(0), &first);
  std::vector<int> executed;
  auto s = GroundScript::ExecutingAction.Subscribe([&](int index) { executed.push_back(index); });

  PressPlay();
  EXPECT_THAT(runs, ElementsAre(Blocks("URUUU")));
  EXPECT_TRUE(BlockerUp());
  EXPECT_TRUE(PaletteDimmed());
  // What the child sees once each block has started.
  std::vector<std::vector<std::string>> lit = {ProgramLooks()};
  while (!EndPanel().IsOpen() && Now() < 60 * 60) {
    RunFrames(1);
    if (executed.size() > lit.size()) lit.push_back(ProgramLooks());
  }
  ASSERT_TRUE(EndPanel().IsOpen());
  EXPECT_THAT(executed, ElementsAre(0, 1, 2, 3, 4));
  const std::string on = "on", off = Block::ACTION_BLOCK_OFF_ANIM;
  EXPECT_THAT(lit, ElementsAre(ElementsAre(on, off, off, off, off), ElementsAre(off, on, off, off, off),
                               ElementsAre(off, off, on, off, off), ElementsAre(off, off, off, on, off),
                               ElementsAre(off, off, off, off, on)));
  EXPECT_THAT(stops, testing::SizeIs(1)) << "the end of the run stops it";
  EXPECT_FALSE(Object(kBlockerName).GetComponent<Engine::Image>()->raycastTarget);
  EXPECT_THAT(ProgramLooks(), Each(std::string(Block::ACTION_BLOCK_LOOP_ANIM)));
  EXPECT_TRUE(PaletteTakeable());
  EXPECT_EQ(notices.endOpen.size(), 1u);
}

// The child's stop ends the run at once and gives the editor back.
TEST_F(EditorPlayTest, TheChildsStopGivesTheEditorBack) {
  OpenReady(12);
  AddBlocks("ULUURARA");
  PressPlay();
  RunFrames(60);
  ASSERT_EQ(GroundScript::Instance()->CurrentState(), GroundScript::LevelState::Play);
  PressPlay();
  EXPECT_THAT(stops, ElementsAre(Now() - 1));
  EXPECT_FALSE(Object(kBlockerName).GetComponent<Engine::Image>()->raycastTarget);
  EXPECT_THAT(ProgramLooks(), Each(std::string(Block::ACTION_BLOCK_LOOP_ANIM)));
  EXPECT_TRUE(PaletteTakeable());
  EXPECT_EQ(ProgramTypes(), Blocks("ULUURARA")) << "the program stays";
  AddBlocks("L");
  EXPECT_EQ(ProgramTypes(), Blocks("ULUURARAL"));
}

// Eight blocks, no burn: three stars, counted from the program the child built.
TEST_F(EditorPlayTest, LevelTwelveIsWonThroughTheEditor) {
  OpenReady(12);
  PlayWithEditor("ULUURARA");
  EXPECT_THAT(notices.levelWin, ElementsAre(3));
  EXPECT_EQ(Editor().InstructionsCount(), 8);
}

// A lost level's replay keeps the program for another try; the won level's repeat
// empties it, and the child starts again from the first cell.
TEST_F(EditorPlayTest, AReplayKeepsTheProgramAndARepeatEmptiesIt) {
  OpenReady(9);
  PlayWithEditor("L");
  ASSERT_THAT(notices.levelWin, IsEmpty());
  const Block& left = ProgramBlock(0);
  RunFrames(kFade);
  Tap(kRepeatButton);
  ASSERT_THAT(notices.replayLevel, ElementsAre(Now()));
  EXPECT_EQ(&ProgramBlock(0), &left);
  // Play comes back once the ground has set the level up again.
  ASSERT_TRUE(
      harness.RunUntil([] { return Object("BottomBar").GetComponent<BottomUiScript>()->IsPlayEnabled(); }, 120));
  PressPlay();
  EXPECT_THAT(runs, ElementsAre(Blocks("L"), Blocks("L"))) << "played again as it was";
  ASSERT_TRUE(harness.RunUntil([] { return EndPanel().IsOpen(); }, 60 * 60));

  notices = {};
  OpenReady(6);
  PlayWithEditor("ULUURRA");
  ASSERT_THAT(notices.levelWin, testing::SizeIs(1));
  RunFrames(kFade);
  Tap(kRepeatButton);
  ASSERT_THAT(notices.resetLevel, ElementsAre(false));
  EXPECT_EQ(Editor().InstructionsCount(), 0);
  EXPECT_EQ(Editor().EmptyIndex(), 0);
  EXPECT_EQ(Bar(), BottomUiScript::LOOP_PLAY_OFF_ANIM);
  CloseTutorialPopup();
  RunFrames(kFade);
  EXPECT_EQ(Engine::GameObject::Find(SequenceScript::REMOVED_INSTRUCTION_NAME), nullptr) << "faded and gone";
  AddBlocks("R");
  EXPECT_EQ(ProgramTypes(), Blocks("R"));
  EXPECT_EQ(ProgramBlock(0).Index(), 0);
}

}  // namespace
}  // namespace PuzzleSceneTest
