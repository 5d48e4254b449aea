// Building a program in the real scene "SequenceMode", by the names a script uses: the
// names themselves, a program filled and opened again, a block taken out of the middle,
// a block dropped on the program's own blocks, and a block that grows in the finger.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SequenceSceneRig.h"
#include "audio/SfxKeys.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "modes/blocks/LocalPosition.h"
#include "scenes/ActivityBars.h"
#include "scenes/SequenceModeScene.h"
#include "shell/SceneObjectName.h"

namespace SequenceSceneTest {
namespace {

using Tarnvale::SfxKeys;
using Tarnvale::Scenes::ActivityBars;
using Tarnvale::Scenes::SequenceModeScene;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Put in front of each script below. Storing the flag first keeps the introduction closed; without
// it ContainerReady would not come until a tap had closed the popup, and these scripts make no
// such tap. The text ends in a newline so that drag lines can be appended directly.
constexpr const char* kIntroduced = "store SequenceModeTutorial 1\nscene SequenceMode\nwait ContainerReady\n";

// Reads the raycast flag on the drop area's image, which is expected to be off while six blocks
// fill the program. The scene must still be loaded, so the script test calls it from its closing
// callback.
bool AreaTakesDrops() {
  return Engine::GameObject::Find(Tarnvale::SceneObjectName::PROGRAM_DROP_AREA)
      ->GetComponent<Engine::Image>()
      ->raycastTarget;
}

// Gives these tests a suite name of their own on the shared fixture. The scripted tests use plain
// TEST instead, because RunSceneScript brings up its own app and needs no harness beside it.
class SequenceSceneEditingTest : public SequenceSceneFixture {};

// Each name a script addresses is one active object; the palette's names follow the tab.
TEST_F(SequenceSceneEditingTest, EveryNameAScriptUsesIsOneActiveObject) {
  OpenReady();
  // These must be there whichever tab is shown, so the same list is checked before and after the
  // change of tab.
  const std::vector<std::string> always = {"Sequence",    "Slot1",         "Slot2",
                                           "Slot3",       "Slot4",         "Slot5",
                                           "Slot6",       "PlayButton",    "StopSequenceButton",
                                           "HomeButton",  "TabMovements",  "TabEngines",
                                           "MusicButton", "TutorialButton"};
  const std::vector<std::string> movements = {"BlockUp", "BlockDown", "BlockLeft", "BlockRight"};
  const std::vector<std::string> others = {
      "BlockWings",       "BlockFly",           "BlockFlyLow",   "BlockWagTail", "BlockTailLeft", "BlockTailRight",
      "BlockLedFlashing", "BlockRoar",          "BlockSpitFire", "BlockAttack",  "BlockCuddle",   "BlockFollowMe",
      "BlockEscape",      "BlockAvoidObstacle", "BlockFun",      "BlockScary",   "BlockReject"};
  // Compares exact counts: 1 fails on a missing name and on a duplicate alike, and 0 means that no
  // active object has the name. EXPECT lets the loop go on, so one run reports each wrong name
  // together with the stage it was wrong at.
  const auto expectCount = [](const std::vector<std::string>& names, std::size_t count, const char* when) {
    for (const std::string& name : names) EXPECT_THAT(ActiveNamed(name), SizeIs(count)) << name << " " << when;
  };
  expectCount(always, 1, "at the start");
  expectCount(movements, 1, "on the movements tab");
  expectCount(others, 0, "on the movements tab");

  pointer.Tap(ActivityBars::TAB_ENGINES);
  // One frame is all the palette gets to swap its names; the longer wait comes only after the
  // counts.
  RunFrames(1);
  expectCount(always, 1, "on the second tab");
  expectCount(movements, 0, "on the second tab");
  expectCount(others, 1, "on the second tab");

  // A third of a second at 60 Hz for the new palette before the pointer takes blocks from it.
  RunFrames(20);
  Build({"BlockRoar", "BlockFly"});
  pointer.Tap(ActivityBars::TAB_MOVEMENTS);
  RunFrames(20);
  Build({"BlockUp"});
  EXPECT_THAT(ProgramNames(), ElementsAre("Program1", "Program2", "Program3"));
  EXPECT_THAT(ProgramActions(), ElementsAre("roar", "fly", "forward"));
  expectCount({"Program1", "Program2", "Program3"}, 1, "in the program");
  expectCount({"Program4", "Program5", "Program6"}, 0, "in the program");
  // The dragged block itself goes into the program and is renamed there, while a copy takes over
  // its palette name. BlockUp therefore still counts one, not two or none.
  expectCount(movements, 1, "once their taken block has its copy");
  // Both blocks are still in the program, but as Program1 and Program2, so their palette names
  // find nothing on this tab.
  expectCount({"BlockRoar", "BlockFly"}, 0, "back on the movements tab");
}

// The sixth block closes the program: a seventh glides home, and taking one out opens
// it again.
TEST(SequenceSceneScriptTest, SixBlocksFillTheProgramAndTakingOneOutOpensIt) {
  // Holds the actions of the program, not the names of its objects.
  std::vector<std::string> names;
  bool tookDrops = false;
  const ScriptRun run = RunSceneScript(std::string(kIntroduced) +
                                           "drag BlockUp Sequence\nwait 0.3\n"
                                           "drag BlockDown Sequence\nwait 0.3\n"
                                           "drag BlockLeft Sequence\nwait 0.3\n"
                                           "drag BlockRight Sequence\nwait 0.3\n"
                                           "drag BlockUp Slot5\nwait 0.3\n"
                                           "drag BlockDown Slot6\nwait 0.3\n"
                                           "drag BlockLeft Program2\nwait 0.5\n"   // a seventh
                                           "drag Program3 BlockRight\nwait 0.5\n"  // back to the palette
                                           "drag BlockLeft Program2\nwait 0.3\n",
                                       [&] {
                                         // Runs while the app still stands as the script left it;
                                         // after RunSceneScript returns, only the report is read.
                                         names = SequenceSceneFixture::ProgramActions();
                                         tookDrops = AreaTakesDrops();
                                       });
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_THAT(run.Frames("event", "ActionAdded"), SizeIs(7));
  // Nine drags in all: six that fill the program, the refused seventh, Program3 on its way out and
  // the last BlockLeft. Only seven of them add an action.
  EXPECT_THAT(run.Frames("sound", SfxKeys::BEGIN_DRAG), SizeIs(9)) << "the seventh block was taken up";
  EXPECT_THAT(run.Frames("event", "ActionRemoved"), SizeIs(1));
  // Index 5 is the sixth block, which filled the program, and index 6 the one added after the
  // removal. The refused block raised no ActionAdded, so it does not shift these positions.
  const int full = run.Frames("event", "ActionAdded")[5];
  const int removed = run.Frames("event", "ActionRemoved")[0];
  const int reopened = run.Frames("event", "ActionAdded")[6];
  EXPECT_LT(full, removed);
  EXPECT_LT(removed, reopened);
  // The first turn-left stood third and was taken out, so the three behind it moved up to places
  // three to five. The new turn-left was dropped on Program2 but went to the end, as the sixth.
  EXPECT_THAT(names, ElementsAre("forward", "backward", "turn-right", "forward", "backward", "turn-left"));
  EXPECT_FALSE(tookDrops) << "full again";
}

// A drop on a block of the program counts as a drop on the program: the new block is appended and
// does not push in at the place it was dropped on. The tab is changed first because BlockRoar is
// not on the movements palette.
TEST(SequenceSceneScriptTest, ABlockDroppedOnTheThirdOfFourGoesFifth) {
  std::vector<std::string> names, actions;
  const ScriptRun run = RunSceneScript(std::string(kIntroduced) +
                                           "drag BlockUp Sequence\nwait 0.3\n"
                                           "drag BlockDown Sequence\nwait 0.3\n"
                                           "drag BlockLeft Sequence\nwait 0.3\n"
                                           "drag BlockRight Sequence\nwait 0.3\n"
                                           "tap TabEngines\nwait 0.3\n"
                                           "drag BlockRoar Program3\nwait 0.3\n",
                                       [&] {
                                         names = SequenceSceneFixture::ProgramNames();
                                         actions = SequenceSceneFixture::ProgramActions();
                                       });
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_THAT(run.Frames("event", "ActionAdded"), SizeIs(5));
  // Had the drop position counted, roar would stand third and turn-left behind it.
  EXPECT_THAT(actions, ElementsAre("forward", "backward", "turn-left", "turn-right", "roar"));
  EXPECT_THAT(names, ElementsAre("Program1", "Program2", "Program3", "Program4", "Program5"));
}

// The blocks behind the one taken out close up one slot each within 0.2 s and take its
// names; only the last block leaves no gap, and no shift sound.
TEST_F(SequenceSceneEditingTest, TakingOutTheSecondOfFourClosesTheGap) {
  OpenReady();
  Build({"BlockUp", "BlockDown", "BlockLeft", "BlockRight"});
  // The references are taken before the drag because the names move on: after it, "Program2" finds
  // the block held here as third.
  Block& second = BlockNamed("Program2");
  Block& third = BlockNamed("Program3");
  Block& fourth = BlockNamed("Program4");
  // Effects counts from the start of the run, so the test compares against this value and not
  // against zero.
  const std::size_t shifts = Effects(SfxKeys::BLOCK_SHIFT);

  // Dragged by points and not with DragAway, whose 15 extra frames would outlast the 0.2 s shift
  // and hide its start.
  pointer.DragPoints({pointer.ScreenCentreOf("Program2"), pointer.ScreenCentreOf(ActivityBars::TAB_MOVEMENTS)});
  const std::int64_t released = Frame();
  EXPECT_EQ(Program().InstructionsCount(), 3);
  // Two blocks move up, yet the shift sounds once.
  EXPECT_EQ(Effects(SfxKeys::BLOCK_SHIFT), shifts + 1);
  // The indices are already new at the release; the object names are checked one frame later.
  EXPECT_EQ(third.Index(), 1);
  EXPECT_EQ(fourth.Index(), 2);
  RunFrames(1);
  EXPECT_EQ(third.Name(), "Program2");
  EXPECT_EQ(fourth.Name(), "Program3");
  // The block taken out is still active while it fades, so it needs another name or "Program2"
  // would be found twice.
  EXPECT_EQ(second.Name(), "RemovedBlockDown");
  EXPECT_THAT(ActiveNamed("Program4"), IsEmpty());

  // Runs only what is left of the shift, counted from the release: 0.2 s at 60 Hz is 12 frames,
  // one has passed, so 11 remain.
  RunFrames(static_cast<int>(released + FramesOf(Program().moveDuration) - Frame()));
  const auto at = [](const Block& block) {
    return Tarnvale::GetLocalPosition(*block.GetComponent<Engine::RectTransform>());
  };
  // Indices count from zero: 1 and 2 are the second and third slots, where the former third and
  // fourth blocks must now lie.
  for (int i = 1; i <= 2; ++i) {
    const Block& moved = *Program().Instruction(i);
    EXPECT_NEAR(at(moved).x, Program().SlotPosition(i).x, 0.01f) << "slot " << i;
    EXPECT_NEAR(at(moved).y, Program().SlotPosition(i).y, 0.01f) << "slot " << i;
  }
  RunFrames(30);
  EXPECT_THAT(ActiveNamed("RemovedBlockDown"), IsEmpty()) << "faded out and gone";
  EXPECT_THAT(ProgramActions(), ElementsAre("forward", "turn-left", "turn-right"));

  // This time the drop is on an empty spot of the screen, which takes the block out just as the
  // drop on the tab did.
  DragAway("Program3");
  EXPECT_EQ(Program().InstructionsCount(), 2);
  EXPECT_EQ(Effects(SfxKeys::BLOCK_SHIFT), shifts + 1) << "no block followed the last one";
}

// At rest on the palette a block is a little smaller than in the finger: taken up, it
// grows to its full size over 0.2 s, the first time too.
TEST_F(SequenceSceneEditingTest, APaletteBlockGrowsWhenTheFingerTakesIt) {
  OpenReady();
  // This reference stays with the block that is dragged, even after the name "BlockUp" has passed
  // to its copy.
  Block& up = BlockNamed("BlockUp");
  EXPECT_FLOAT_EQ(up.transform().localScale.x, Block::REDUCED_SCALE);
  const Engine::Vec2 from = pointer.ScreenCentreOf("BlockUp");
  pointer.PressAt(from);
  pointer.MoveToPoint(from + Engine::Vec2{0, 40});
  // The finger is still down here, so the growth is measured during the drag and not after a drop.
  RunFrames(FramesOf(Block::SCALE_DURATION));
  EXPECT_FLOAT_EQ(up.transform().localScale.x, up.MaxScale());
  EXPECT_FLOAT_EQ(up.MaxScale(), 1);
  pointer.MoveTo(Tarnvale::SceneObjectName::PROGRAM_DROP_AREA);
  pointer.Release();
  RunFrames(FramesOf(Block::SCALE_DURATION));
  EXPECT_FLOAT_EQ(up.transform().localScale.x, 1) << "in the program, at the program's scale";
  // Looked up again on purpose: the name now finds the copy, which rests at the reduced scale
  // while the dragged block keeps its full size.
  EXPECT_FLOAT_EQ(BlockNamed("BlockUp").transform().localScale.x, Block::REDUCED_SCALE) << "its copy on the palette";
}

}  // namespace
}  // namespace SequenceSceneTest
