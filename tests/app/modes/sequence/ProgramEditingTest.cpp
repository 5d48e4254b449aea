// Building a program with the finger, run at 60 Hz: blocks dragged from the palette into
// the slots and out again, what the program holds, where each block goes and when, and
// what the palette, the slots and the stop button show meanwhile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SequenceModeRig.h"
#include "audio/SfxKeys.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/StopSequenceScript.h"

namespace SequenceModeTest {
namespace {

using Tarnvale::SfxKeys;
using Tarnvale::SequenceMode::SlotScript;
using testing::ElementsAre;

constexpr float kNear = 0.01f;

Engine::GameObject* Parent(const Block& block) { return block.gameObject().Parent(); }

class ProgramEditingTest : public SequenceModeFixture {
 protected:
  static bool AreaTakesDrops() {
    return Engine::GameObject::Find(kProgramName)->GetComponent<Engine::Image>()->raycastTarget;
  }
  static void ExpectAt(const Block& block, Engine::Vec2 local) {
    EXPECT_NEAR(LocalPoint(block).x, local.x, kNear);
    EXPECT_NEAR(LocalPoint(block).y, local.y, kNear);
  }
};

// The block lifts into the dragging layer and moves towards the finger in the very frame
// the finger passes the drag threshold; the slot it would take lights up.
TEST_F(ProgramEditingTest, ABlockFollowsTheFingerFromTheFirstPixelPastTheThreshold) {
  OpenReady();
  Block& up = PaletteBlock(Action::Up);
  const Engine::Vec2 home = ScreenPoint(up);
  pointer.PressAt(home);
  pointer.MoveToPoint(home + Engine::Vec2{9, 0});
  EXPECT_FALSE(up.IsDragStarted()) << "still under the threshold";
  EXPECT_EQ(ScreenPoint(up), home);

  pointer.MoveToPoint(home + Engine::Vec2{11, 0});
  EXPECT_TRUE(up.IsDragStarted());
  EXPECT_EQ(Parent(up)->Name(), "DraggingLayer");
  EXPECT_GT(ScreenPoint(up).x, home.x) << "it moves in the frame the drag begins";
  EXPECT_EQ(Effects(SfxKeys::BEGIN_DRAG), 1u);
  EXPECT_EQ(Current(kSlotsName, SlotScript::SLOT_TRACK), "slot1_add");

  pointer.MoveToPoint(kEmptySpot);
  RunFrames(40);
  EXPECT_NEAR(ScreenPoint(up).x, kEmptySpot.x, 1);
  EXPECT_NEAR(ScreenPoint(up).y, kEmptySpot.y, 1);
  pointer.Release();
}

// A scene may give the slide into a slot more time than the block waits before it
// takes hits again; grabbed meanwhile, the block goes with the finger, not on to its slot.
TEST_F(ProgramEditingTest, ABlockStillSlidingIntoItsSlotGoesWithTheFingerOnceGrabbed) {
  OpenReady();
  Program().moveDuration = 0.5f;
  Block& up = PaletteBlock(Action::Up);
  DragBlock(up, SlotScreenPoint(0) + Engine::Vec2{0, 60});
  RunFrames(13);
  ASSERT_TRUE(up.IsEnabled());
  pointer.PressAt(ScreenPoint(up));
  pointer.MoveToPoint(kEmptySpot);
  RunFrames(40);
  EXPECT_NEAR(ScreenPoint(up).x, kEmptySpot.x, 1);
  EXPECT_NEAR(ScreenPoint(up).y, kEmptySpot.y, 1);
  pointer.Release();
}

TEST_F(ProgramEditingTest, APaletteBlockDroppedOnTheProgramTakesTheNextSlotAndIsReplacedOnThePalette) {
  OpenReady();
  Block& up = PaletteBlock(Action::Up);
  const Engine::Vec2 rest = LocalPoint(up);
  DragBlock(up, SlotScreenPoint(0));
  const std::int64_t dropped = Frame();
  ASSERT_EQ(Program().InstructionsCount(), 1);
  EXPECT_EQ(&ProgramBlock(0), &up);
  EXPECT_EQ(up.ActionState(), BlockState::OnProgram);
  EXPECT_EQ(up.Index(), 0);
  EXPECT_EQ(Parent(up)->Name(), kProgramName);
  EXPECT_EQ(Effects(SfxKeys::BLOCK_SHIFT), 1u);
  EXPECT_EQ(Tarnvale::SequenceMode::SlotScript::Instance()->SlotCounter(), 2);
  EXPECT_EQ(Current(kStopFigureName, 0), Tarnvale::SequenceMode::StopSequenceScript::LOOP_ANIM);
  EXPECT_EQ(Current(kBottomBarName + std::string("Figure"), 0), Tarnvale::BottomUiScript::LOOP_PLAY_ANIM);

  Block& copy = PaletteBlock(Action::Up);
  EXPECT_NE(&copy, &up);
  EXPECT_EQ(Parent(copy)->Name(), "Movements");
  ExpectAt(copy, rest);
  EXPECT_TRUE(copy.IsEnabled());
  EXPECT_EQ(Current(*copy.actionBlockSkel, 0), Block::ACTION_BLOCK_LOOP_ANIM);
  EXPECT_LT(copy.actionBlockSkel->color.a, 1) << "it fades in";

  RunFrames(11);
  EXPECT_FALSE(up.IsEnabled());
  RunFrames(1);  // 0.2 s after the drop
  ExpectAt(up, Program().SlotPosition(0));
  EXPECT_FLOAT_EQ(up.transform().localScale.x, 1);
  EXPECT_TRUE(up.IsEnabled()) << "a program block can be taken out again";
  EXPECT_EQ(Frame(), dropped + 12);
  EXPECT_FLOAT_EQ(copy.actionBlockSkel->color.a, 1);
  EXPECT_EQ(Current(kSlotsName, SlotScript::SLOT_TRACK), "") << "the light went out with the drag";
}

// The glide takes 0.19 s, the return to the palette parent 0.2 s and the block takes
// hits again after 0.21 s: 12, 12 and 13 frames after the release.
TEST_F(ProgramEditingTest, APaletteBlockLetGoAnywhereElseGlidesHome) {
  OpenReady();
  Block& down = PaletteBlock(Action::Down);
  const Engine::Vec2 rest = LocalPoint(down);
  const int sibling = down.gameObject().SiblingIndex();
  DragBlock(down, kEmptySpot);
  const std::int64_t released = Frame();
  EXPECT_EQ(Program().InstructionsCount(), 0);
  EXPECT_FALSE(down.IsDragStarted());

  RunFrames(11);
  EXPECT_EQ(Parent(down)->Name(), "DraggingLayer");
  RunFrames(1);
  EXPECT_EQ(Frame(), released + 12);
  EXPECT_EQ(Parent(down)->Name(), "Movements");
  EXPECT_EQ(down.gameObject().SiblingIndex(), sibling);
  ExpectAt(down, rest);
  EXPECT_FALSE(down.IsEnabled());
  RunFrames(1);
  EXPECT_TRUE(down.IsEnabled());
  EXPECT_FLOAT_EQ(down.transform().localScale.x, down.ReducedScale());
  EXPECT_EQ(&PaletteBlock(Action::Down), &down) << "no copy was made";
}

TEST_F(ProgramEditingTest, SixBlocksFillTheProgramAndTakingOneOutOpensItAgain) {
  OpenReady();
  for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right, Action::Up, Action::Down}) AddToProgram(a);
  ASSERT_EQ(Program().InstructionsCount(), 6);
  EXPECT_FALSE(AreaTakesDrops());

  // A seventh, even dropped right on a program block, goes back; no slot lights up.
  Block& left = PaletteBlock(Action::Left);
  const Engine::Vec2 rest = LocalPoint(left);
  pointer.DragPoints({ScreenPoint(left), SlotScreenPoint(5)}, 10);
  EXPECT_EQ(Program().InstructionsCount(), 6);
  RunFrames(15);
  EXPECT_EQ(left.ActionState(), BlockState::OnTab);
  ExpectAt(left, rest);

  TakeOut(2);
  EXPECT_EQ(Program().InstructionsCount(), 5);
  EXPECT_TRUE(AreaTakesDrops());
  AddToProgram(Action::Left);
  EXPECT_THAT(ProgramActions(),
              ElementsAre(Action::Up, Action::Down, Action::Right, Action::Up, Action::Down, Action::Left));
}

// Lifted from a full program, a block leaves its slot free: put back there, it stays.
TEST_F(ProgramEditingTest, NoSlotLightsUpForAFullProgramOrForAProgramBlock) {
  OpenReady();
  for (int i = 0; i < 6; ++i) AddToProgram(Action::Up);
  for (Block* block : {&PaletteBlock(Action::Up), &ProgramBlock(3)}) {
    const Engine::Vec2 from = ScreenPoint(*block);
    pointer.PressAt(from);
    pointer.MoveToPoint(kEmptySpot);
    EXPECT_TRUE(block->IsDragStarted());
    EXPECT_EQ(Current(kSlotsName, SlotScript::SLOT_TRACK), "");
    pointer.MoveToPoint(from);
    pointer.Release();
    RunFrames(15);
    EXPECT_EQ(Program().InstructionsCount(), 6);
  }
  EXPECT_EQ(ProgramBlock(3).ActionState(), BlockState::OnProgram);
  ExpectAt(ProgramBlock(3), Program().SlotPosition(3));
  EXPECT_FALSE(AreaTakesDrops()) << "still full";
}

// The blocks behind the one taken out slide one slot to the left in 0.2 s and count
// themselves one lower.
TEST_F(ProgramEditingTest, TakingOutTheSecondOfFourClosesTheGap) {
  OpenReady();
  for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right}) AddToProgram(a);
  Block& second = ProgramBlock(1);
  Block& third = ProgramBlock(2);
  Block& fourth = ProgramBlock(3);
  const std::size_t shifts = Effects(SfxKeys::BLOCK_SHIFT);
  std::vector<Block*> removed;
  auto s = Tarnvale::SequenceMode::SequenceScript::ActionRemoved.Subscribe([&](Block* b) { removed.push_back(b); });

  DragBlock(second, kEmptySpot);
  const std::int64_t released = Frame();
  EXPECT_THAT(removed, ElementsAre(&second));
  EXPECT_EQ(Effects(SfxKeys::BLOCK_SHIFT), shifts + 1);
  EXPECT_THAT(ProgramActions(), ElementsAre(Action::Up, Action::Left, Action::Right));
  EXPECT_EQ(third.Index(), 1);
  EXPECT_EQ(fourth.Index(), 2);
  EXPECT_EQ(second.ActionState(), BlockState::Destroyed);
  EXPECT_FALSE(second.IsEnabled());

  RunFrames(11);
  EXPECT_GT(LocalPoint(fourth).x, Program().SlotPosition(2).x + 1) << "still sliding";
  RunFrames(1);
  EXPECT_EQ(Frame(), released + 12);
  ExpectAt(third, Program().SlotPosition(1));
  ExpectAt(fourth, Program().SlotPosition(2));
  RunFrames(2);
  EXPECT_EQ(Engine::GameObject::Find("Block-backward"), nullptr) << "faded out and gone";

  TakeOut(2);  // the last: nothing follows it
  EXPECT_EQ(Effects(SfxKeys::BLOCK_SHIFT), shifts + 1);
  EXPECT_THAT(ProgramActions(), ElementsAre(Action::Up, Action::Left));
  EXPECT_EQ(Tarnvale::SequenceMode::SlotScript::Instance()->SlotCounter(), 3);
}

TEST_F(ProgramEditingTest, APaletteBlockDroppedOnTheThirdProgramBlockIsAppendedAsTheFifth) {
  OpenReady();
  for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right}) AddToProgram(a);
  Block& third = ProgramBlock(2);
  Block& down = PaletteBlock(Action::Down);
  DragBlock(down, ScreenPoint(third));
  RunFrames(15);
  EXPECT_THAT(ProgramActions(), ElementsAre(Action::Up, Action::Down, Action::Left, Action::Right, Action::Down));
  EXPECT_EQ(down.Index(), 4);
  ExpectAt(down, Program().SlotPosition(4));
  ExpectAt(third, Program().SlotPosition(2));
}

// Dropped on its own program, on the area or on another of its blocks, a block glides
// back into its own slot; the program is never reordered.
TEST_F(ProgramEditingTest, AProgramBlockDroppedBackOnTheProgramKeepsItsPlace) {
  OpenReady();
  for (Action a : {Action::Up, Action::Down, Action::Left}) AddToProgram(a);
  Block& first = ProgramBlock(0);
  const int sibling = first.gameObject().SiblingIndex();
  for (const Engine::Vec2 onto : {SlotScreenPoint(2), SlotScreenPoint(4)}) {
    DragBlock(first, onto);
    const std::int64_t released = Frame();
    EXPECT_THAT(ProgramActions(), ElementsAre(Action::Up, Action::Down, Action::Left));
    EXPECT_EQ(Parent(first)->Name(), "DraggingLayer");
    ASSERT_TRUE(harness.RunUntil([&] { return Parent(first)->Name() == kProgramName; }, 60));
    EXPECT_EQ(Frame(), released + 12);
    EXPECT_EQ(first.gameObject().SiblingIndex(), sibling);
    ExpectAt(first, Program().SlotPosition(0));
    EXPECT_EQ(first.ActionState(), BlockState::OnProgram);
    RunFrames(2);
    EXPECT_TRUE(first.IsEnabled());
  }
  EXPECT_EQ(Effects(SfxKeys::BLOCK_SHIFT), 3u) << "one for each block added, none since";
}

TEST_F(ProgramEditingTest, OnlyTheBlocksOfTheSelectedTabCanBeDragged) {
  OpenReady();
  Block& up = PaletteBlock(Action::Up);
  Block& fly = PaletteBlock(Action::Fly);
  EXPECT_TRUE(up.IsEnabled());
  EXPECT_FALSE(fly.IsEnabled());

  pointer.Tap(kEnginesTabName);
  EXPECT_FALSE(up.IsEnabled()) << "at once";
  EXPECT_FALSE(up.IsCategorySelected());
  EXPECT_FALSE(fly.IsEnabled());
  RunFrames(11);
  EXPECT_FALSE(fly.IsEnabled());
  RunFrames(1);  // the figures' fading time after the tap
  EXPECT_TRUE(fly.IsEnabled());
  EXPECT_FLOAT_EQ(fly.actionBlockSkel->color.a, 1);
  EXPECT_FLOAT_EQ(up.actionBlockSkel->color.a, 0);

  // Fly rests where Up does: a finger there picks up the block it sees.
  ASSERT_EQ(ScreenPoint(fly), ScreenPoint(up));
  DragBlock(up, SlotScreenPoint(0));
  EXPECT_THAT(ProgramActions(), ElementsAre(Action::Fly));
  EXPECT_EQ(up.ActionState(), BlockState::OnTab);
  RunFrames(15);
  EXPECT_TRUE(PaletteBlock(Action::Fly).IsEnabled()) << "the copy of a block of the open tab";
}

// The mouse drags one block while a finger tries another.
TEST_F(ProgramEditingTest, OnlyOneBlockIsDraggedAtATime) {
  OpenReady();
  Engine::Headless::PointerScript finger(harness, Engine::Headless::PointerScript::Device::Touch, 1);
  Block& up = PaletteBlock(Action::Up);
  Block& down = PaletteBlock(Action::Down);
  pointer.PressAt(ScreenPoint(up));
  pointer.MoveToPoint(kEmptySpot);
  ASSERT_TRUE(up.IsDragStarted());
  const Engine::Vec2 downHome = ScreenPoint(down);
  finger.PressAt(downHome);
  finger.MoveToPoint(SlotScreenPoint(0));
  finger.MoveToPoint(SlotScreenPoint(0));
  EXPECT_FALSE(down.IsDragStarted());
  EXPECT_EQ(ScreenPoint(down), downHome);
  finger.Release();
  EXPECT_EQ(Program().InstructionsCount(), 0);
  pointer.MoveToPoint(SlotScreenPoint(0));
  pointer.Release();
  EXPECT_THAT(ProgramActions(), ElementsAre(Action::Up));
}

}  // namespace
}  // namespace SequenceModeTest
