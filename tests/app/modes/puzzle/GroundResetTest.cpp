/*
 * Interrupts a puzzle run, or the quiet after one, and checks where dragon, fires, sound and
 * program end up. StartRun leaves level 20 at the start of its third block, so a notice meets a
 * ground that has changed. The reset is checked before another frame runs, the relighting by the
 * frame numbers the fixture records. Those records are emptied only by a build, so a test that
 * plays twice in one build clears lists itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "GroundFixture.h"
#include "engine/audio/AudioSource.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameControllerScript.h"

namespace PuzzleTest {
namespace {

using F = ForestState;
using Tarnvale::BottomUiScript;
using Tarnvale::PuzzleMode::EndLevelPopupPanelScript;
using Tarnvale::PuzzleMode::GameControllerScript;
using Tarnvale::Scenes::PuzzleGroundBuilder;

class GroundResetTest : public GroundFixture {
 protected:
  // Level 20 three blocks into a run: the dragon has moved to 17 and the fire spread.
  void StartRun() {
    Build(20);
    Open();
    // From tile 11 facing SouthEast, Left turns to NorthEast and Up moves to 17, so the start of
    // the third block proves both are done. The turns that remain are work a reset has to drop.
    Play({A::Left, A::Up, A::Right, A::Right, A::Right, A::Right});
    harness->RunUntil([&] { return executing.size() == 3; });
    ASSERT_EQ(Ground().CurrentTileIndex(), 17);
    ASSERT_GT(Burning().size(), 4u);
  }

  // Call this straight after the trigger: the reset happens inside the notice, and a later
  // relighting would fill the fires again. One reset is expected because the build in StartRun
  // emptied the records.
  void ExpectBackAtTheStart() {
    EXPECT_EQ(Ground().CurrentState(), LevelState::Stop);
    EXPECT_EQ(reset.size(), 1u);
    EXPECT_TRUE(Burning().empty());
    EXPECT_EQ(FireCount(), 0);
    EXPECT_EQ(Ground().CurrentTileIndex(), 11);
    EXPECT_EQ(Ground().DragonDirection(), D::SouthEast);
    EXPECT_EQ(field.dragon->Position(), PuzzleGroundBuilder::TilePosition(11, false));
    // Sides count clockwise with South as 1, so SouthEast is 6 and its opposite, NorthWest, gives
    // the 3.
    EXPECT_EQ(Current(field.dragon->figure.Get(), 0), "fly3");
    EXPECT_EQ(Current(Tile(11).ActiveSkel(), 0), "dragon");
    for (const auto* stage :
         {&Ground().HalfBurningForests(), &Ground().FullBurningForests(), &Ground().BurningForests()})
      EXPECT_TRUE(stage->empty());
  }
};

const std::map<int, F> kStartingFires{{14, F::Half}, {29, F::Half}, {31, F::Half}, {33, F::Half}};

TEST_F(GroundResetTest, EveryResetPutsTheGroundBackAndRelightsAfterItsDelay) {
  struct Case {
    const char* what;
    std::function<void()> trigger;
    std::optional<int> relightAfter;  // frames; none: the fires stay out
    bool soundStops;
  };
  const Case cases[] = {
      {"stop button during a run", [] { BottomUiScript::StopPuzzle.Raise(); }, 60, true},
      {"replay from the popup", [] { EndLevelPopupPanelScript::ReplayLevel.Raise(); }, 60, false},
      {"controller reset with fire", [] { GameControllerScript::ResetLevel.Raise(true); }, 48, true},
      {"controller reset without fire", [] { GameControllerScript::ResetLevel.Raise(false); }, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartRun();
    const std::size_t blocks = executing.size();
    const std::int64_t at = Now();
    c.trigger();
    ExpectBackAtTheStart();
    EXPECT_EQ(Ground().myAudioSource->IsPlaying(), !c.soundStops);
    // These 4 s outlast the longest delay, 60 frames, and the turn under way, so a surviving
    // program would report another block.
    RunFrames(60 * 4);
    EXPECT_EQ(executing.size(), blocks) << "the program does not go on";
    EXPECT_TRUE(lastAction.empty());
    if (c.relightAfter) {
      EXPECT_EQ(restarted, (std::vector<std::int64_t>{at + *c.relightAfter}));
      EXPECT_EQ(Burning(), kStartingFires);
      EXPECT_EQ(FireCount(), 4);
      EXPECT_TRUE(Ground().myAudioSource->IsPlaying());
    } else {
      EXPECT_TRUE(restarted.empty());
      EXPECT_TRUE(Burning().empty());
    }
  }
}

TEST_F(GroundResetTest, TheControllersRelightingComesHalfASecondAfterItAsks) {
  StartRun();
  GameControllerScript::ResetLevel.Raise(false);
  RunFrames(100);
  EXPECT_TRUE(Burning().empty());
  const std::int64_t at = Now();
  GameControllerScript::RestartFire.Raise();
  RunFrames(29);
  EXPECT_TRUE(restarted.empty());
  RunFrames(1);
  EXPECT_EQ(restarted, (std::vector<std::int64_t>{at + 30}));
  EXPECT_EQ(Burning(), kStartingFires);
}

TEST_F(GroundResetTest, AStopInTheMiddleOfAMovePutsTheDragonBackForGood) {
  Build(1);
  Open();
  Play({A::Up, A::Up});
  RunFrames(MOVE / 2);
  BottomUiScript::StopPuzzle.Raise();
  EXPECT_EQ(field.dragon->Position(), PuzzleGroundBuilder::TilePosition(2, true));
  // Only 24 frames of the glide were left, so a glide still alive would reach tile 6 within these
  // 48.
  RunFrames(MOVE);
  EXPECT_EQ(field.dragon->Position(), PuzzleGroundBuilder::TilePosition(2, true)) << "the glide was cancelled";
  EXPECT_EQ(Ground().CurrentTileIndex(), 2);
}

// With no program running the stop button only silences the fire and cancels a pending
// relighting; tiles, fires and dragon stay as they are.
TEST_F(GroundResetTest, AStopWhileNoProgramRunsLeavesTheGroundAsItIs) {
  Build(20);
  Open();
  Play({A::Left, A::Up, A::Right});
  ASSERT_TRUE(RunToEnd());
  const auto fires = Burning();
  BottomUiScript::StopPuzzle.Raise();
  EXPECT_EQ(Ground().CurrentState(), LevelState::SequenceEnded);
  EXPECT_FALSE(Ground().myAudioSource->IsPlaying());
  EXPECT_TRUE(reset.empty());
  EXPECT_EQ(Burning(), fires);
  EXPECT_EQ(Ground().CurrentTileIndex(), 17);
  EXPECT_EQ(Ground().DragonDirection(), D::SouthEast);

  EndLevelPopupPanelScript::ReplayLevel.Raise();
  // The replay's relighting is due 60 frames after it. The stop comes at 30, and the 120 frames
  // that follow run well past the due time.
  RunFrames(30);
  BottomUiScript::StopPuzzle.Raise();
  RunFrames(120);
  EXPECT_TRUE(restarted.empty()) << "the relighting was cancelled";
  EXPECT_TRUE(Burning().empty());
  EXPECT_EQ(Ground().CurrentState(), LevelState::Stop);
}

TEST_F(GroundResetTest, AProgramAfterAResetStartsAgainFromTheStart) {
  StartRun();
  BottomUiScript::StopPuzzle.Raise();
  RunFrames(60);
  // The first run's three blocks would otherwise precede the new ones. lastAction needs no
  // clearing, because that run was stopped before its end and RunToEnd therefore still waits for
  // the new program.
  executing.clear();
  tileAtBlock.clear();
  executingIndex.clear();
  Play({A::Up, A::Left});
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(executingIndex, (std::vector<int>{0, 1}));
  EXPECT_EQ(tileAtBlock, (std::vector<int>{11, 18}));
  EXPECT_EQ(Ground().CurrentState(), LevelState::SequenceEnded);
}

}  // namespace
}  // namespace PuzzleTest
