// The guided tutorial of level 1 in the editor, at 60 Hz: the hint fades in with the
// blocks, only the block the level expects next can be taken, what is placed stays,
// play unlocks after the fourth, and a repeat starts the guidance over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleEditorRig.h"
#include "audio/SfxKeys.h"
#include "engine/ui/CanvasGroup.h"
#include "modes/controls/BottomUiScript.h"
#include "shell/StateControllerScript.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::BottomUiScript;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = PuzzleActionType;

class GuidedTutorialTest : public PuzzleEditorFixture {
 protected:
  // The types of the palette blocks the child can take, each showing so.
  static std::vector<Type> Takeable() {
    std::vector<Type> out;
    for (const Block* block : Object(kActionsName).GetComponentsInChildren<Block>()) {
      if (block->ActionState() != BlockState::OnTab) continue;
      const bool lit = Current(*block) == Block::ACTION_BLOCK_LOOP_ANIM;
      EXPECT_EQ(block->IsEnabled(), lit) << block->Name() << " looks otherwise than it answers";
      if (block->IsEnabled()) out.push_back(block->actionType);
    }
    return out;
  }
  static std::string Bar() { return Current(Figure(kBarFigureName)); }
  // Tries to drag the block to the first free cell; true when a drag began.
  bool TryToTake(Block& block) {
    const std::size_t drags = Heard(Tarnvale::SfxKeys::BEGIN_DRAG);
    HoldOver(block, CellPoint(Editor().InstructionsCount()), 1);
    pointer.Release();
    Settle();
    return Heard(Tarnvale::SfxKeys::BEGIN_DRAG) > drags;
  }
};

TEST_F(GuidedTutorialTest, OnlyTheExpectedBlockCanBeTakenAndWhatIsPlacedStays) {
  OpenReady(1);
  EXPECT_FLOAT_EQ(Object(kGuideName).GetComponent<Engine::CanvasGroup>()->alpha, 1) << "the hint is shown";
  EXPECT_EQ(Engine::GameObject::Find("Block-air-attack"), nullptr);
  EXPECT_THAT(Takeable(), ElementsAre(Type::Up));

  EXPECT_FALSE(TryToTake(PaletteBlock(Type::Down)));
  EXPECT_EQ(Editor().InstructionsCount(), 0);

  // Up, Up, Left, Up: after each block only the next one of the path can be taken.
  const std::vector<std::vector<Type>> next = {{Type::Up}, {Type::Left}, {Type::Up}, {}};
  const Program path = Blocks("UULU");
  for (std::size_t i = 0; i < path.size(); ++i) {
    SCOPED_TRACE("block " + std::to_string(i + 1));
    ASSERT_TRUE(TryToTake(PaletteBlock(path[i])));
    EXPECT_EQ(Editor().InstructionsCount(), static_cast<int>(i) + 1);
    EXPECT_EQ(Controller().TutorialActionCount(), static_cast<int>(i) + 1);
    EXPECT_EQ(notices.tutorialInTutorial.size(), i + 1);
    EXPECT_FALSE(ProgramBlock(static_cast<int>(i)).IsEnabled()) << "frozen in the program";
    EXPECT_EQ(Takeable(), next[i]);
    EXPECT_EQ(Bar(), i < 3 ? BottomUiScript::LOOP_PLAY_OFF_ANIM : BottomUiScript::LOOP_PLAY_ANIM);
  }
  EXPECT_EQ(ProgramTypes(), path);

  // A placed block cannot be moved or taken out.
  pointer.DragPoints({CellPoint(1), kEmptySpot}, 10);
  Settle();
  EXPECT_EQ(ProgramTypes(), path);
  EXPECT_FALSE(ProgramBlock(1).IsDragStarted());

  // The repeat empties the program and the guidance starts again from the first block.
  Tap(kRepeatButtonName);
  EXPECT_EQ(Editor().InstructionsCount(), 0);
  EXPECT_EQ(Controller().TutorialActionCount(), 0);
  CloseTutorialPopup();
  // The looks change as the palette's loops end.
  RunFrames(60);
  EXPECT_THAT(Takeable(), ElementsAre(Type::Up));
  EXPECT_FALSE(TryToTake(PaletteBlock(Type::Left)));
  EXPECT_TRUE(TryToTake(PaletteBlock(Type::Up)));
  EXPECT_EQ(ProgramTypes(), Blocks("U"));
}

TEST_F(GuidedTutorialTest, TheFourGuidedBlocksWinTheLevel) {
  OpenReady(1);
  for (Type type : Blocks("UULU")) ASSERT_TRUE(TryToTake(PaletteBlock(type)));
  PressPlay();
  ASSERT_TRUE(harness.RunUntil([] { return EndPanel().IsOpen(); }, 60 * 60));
  EXPECT_EQ(Tarnvale::StateControllerScript::GetMaxUnlockedLevel(), 2);
  EXPECT_THAT(notices.levelWin, IsEmpty()) << "no stars on the first levels";
}

}  // namespace
}  // namespace PuzzleSceneTest
