// What the figures of Sequence Mode show: the stop button's looks, and the playing looks
// of the palette, the slots and the container from the moment a sent program plays
// until the stop button is tapped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SequenceModeRig.h"
#include "engine/figure/Figure.h"
#include "modes/sequence/ContainerScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/StopSequenceScript.h"

namespace SequenceModeTest {
namespace {

using Tarnvale::SequenceMode::ContainerScript;
using Tarnvale::SequenceMode::SlotScript;
using Tarnvale::SequenceMode::StopSequenceScript;
using testing::ElementsAre;

class SequenceLooksTest : public SequenceModeFixture {};

// Dark until the first block, lit for good after it; every tap is a stop, in any look.
TEST_F(SequenceLooksTest, TheStopButtonLightsUpWithTheFirstBlockAndAlwaysStops) {
  OpenReady();
  EXPECT_EQ(Current(kStopFigureName, 0), StopSequenceScript::OFF_ANIM);
  pointer.Tap(kStopButtonName);
  EXPECT_EQ(Current(kStopFigureName, 0), StopSequenceScript::TAP_ANIM);
  RunFrames(60);
  EXPECT_EQ(Current(kStopFigureName, 0), StopSequenceScript::LOOP_ANIM);
  EXPECT_THAT(Codes(), ElementsAre("30", "05")) << "a stop with nothing playing still stops";

  StartOver();
  OpenReady();
  AddToProgram(Action::Up);
  EXPECT_EQ(Current(kStopFigureName, 0), StopSequenceScript::LOOP_ANIM);
  TakeOut(0);
  EXPECT_EQ(Program().InstructionsCount(), 0);
  EXPECT_EQ(Current(kStopFigureName, 0), StopSequenceScript::LOOP_ANIM);
}

TEST_F(SequenceLooksTest, TheScreenShowsThePlayingProgramUntilTheStop) {
  OpenReady();
  AddToProgram(Action::Up);
  SendProgram();
  Block& palette = PaletteBlock(Action::Down);
  EXPECT_EQ(Current(*palette.actionBlockSkel, 0), Block::ACTION_BLOCK_OFF_ANIM);
  EXPECT_FALSE(palette.IsEnabled());
  EXPECT_EQ(Current(kSlotsName, 0), SlotScript::PLAY_ANIM);
  EXPECT_EQ(Current(kContainerName, 0), ContainerScript::PLAY_INTRO_ANIM);
  RunFrames(30);
  EXPECT_EQ(Current(kContainerName, 0), ContainerScript::PLAY_ANIM);

  // A palette block cannot be picked up meanwhile.
  RunFrames(15);
  DragBlock(palette, SlotScreenPoint(1));
  EXPECT_EQ(Program().InstructionsCount(), 1);

  pointer.Tap(kStopButtonName);
  EXPECT_EQ(Current(*palette.actionBlockSkel, 0), Block::ACTION_BLOCK_LOOP_ANIM);
  EXPECT_TRUE(palette.IsEnabled());
  EXPECT_FALSE(PaletteBlock(Action::Fly).IsEnabled()) << "not of the open tab";
  EXPECT_EQ(Current(kSlotsName, 0), SlotScript::LOOP_ANIM);
  EXPECT_EQ(Current(kContainerName, 0), ContainerScript::PLAY_OUTRO_ANIM);
  RunFrames(30);
  EXPECT_EQ(Current(kContainerName, 0), ContainerScript::LOOP_ANIM);
  AddToProgram(Action::Down);
  EXPECT_EQ(Program().InstructionsCount(), 2);
}

// Each slot in turn lights up under a dragged palette block: the slot it would take.
TEST_F(SequenceLooksTest, TheSlotWhereTheNextBlockWouldGoLightsUp) {
  OpenReady();
  for (int slot = 1; slot <= 6; ++slot) {
    SCOPED_TRACE(slot);
    Block& up = PaletteBlock(Action::Up);
    pointer.PressAt(ScreenPoint(up));
    pointer.MoveToPoint(kEmptySpot);
    EXPECT_EQ(Current(kSlotsName, SlotScript::SLOT_TRACK), "slot" + std::to_string(slot) + "_add");
    pointer.MoveToPoint(SlotScreenPoint(slot - 1));
    pointer.Release();
    RunFrames(15);
  }
  EXPECT_EQ(SlotScript::Instance()->SlotCounter(), 7);
}

}  // namespace
}  // namespace SequenceModeTest
