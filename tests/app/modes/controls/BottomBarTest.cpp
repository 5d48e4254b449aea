// The bottom bar in each activity, run at 60 Hz: what its button does, what it shows and
// what it tells the activity, exact to the frame.
//
// A look set between frames starts advancing in the next frame; one set by a press
// advances already in the press frame, so an event at 0.2 s comes 12 frames after the
// first and 11 after the second.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "modes/free/LineScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "shell/StateControllerScript.h"

namespace ControlsTest {
namespace {

using Tarnvale::PuzzleMode::GroundScript;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEventFrames = 12;  // "ruota-disappear" at 0.2 s of both stops
constexpr int kStopFrames = 30;   // the stops and plays last 0.5 s

// The pointers below are set while a scene is being built, so a test must load before it uses
// them, and a second load replaces them. The program of the other activity is not set by a load.
class BottomBarTest : public ControlsFixture {
 protected:
  // The bar and a program, in the scene `name`; a puzzle scene plays a level without
  // the guided tutorial.
  void LoadWithProgram(const char* name) {
    // Set before Load, so the level is already in place when the build function creates the
    // components.
    Tarnvale::PuzzleMode::GameInfo::SetLevel(5);
    Load(name, [this, name] {
      bar = BuildBar();
      auto* sequence = GameObject::Create("Sequence");
      // The text is compared, not the pointer. Any name other than "SequenceMode" gets a puzzle
      // program.
      if (std::string(name) == "SequenceMode")
        sequenceProgram = sequence->AddComponent<SequenceProgram>();
      else
        puzzleProgram = sequence->AddComponent<PuzzleProgram>();
    });
  }
  std::string Look() const { return Current(bar->mySkel.Get(), 0); }
  // Two looks with the same name can be different entries, so tests compare entries to see whether
  // an animation was restarted. Holding the shared pointer keeps the old entry alive, so a new one
  // cannot take its address.
  std::shared_ptr<Engine::TrackEntry> Entry() const { return bar->mySkel->GetState().GetCurrent(0); }
  // Presses and releases the button; the frame of the press.
  std::int64_t Tap() {
    pointer.Tap("PlayButton");
    // The tap spends one frame on the press and one on the release, so the press was one frame
    // ago.
    return Now() - 1;
  }

  BottomUiScript* bar = nullptr;
  SequenceProgram* sequenceProgram = nullptr;
  PuzzleProgram* puzzleProgram = nullptr;
};

struct SceneCase {
  const char* scene;
  const char* look;
  bool pressStops;  // a press without a program raises StopDown
};

class BottomBarSceneTest : public BottomBarTest, public testing::WithParamInterface<SceneCase> {};

// With the bar alone in the scene no block can enable play, so a press has an effect only where
// the button is a stop that needs no program.
TEST_P(BottomBarSceneTest, TheSceneGivesTheFirstLookAndOnlyTheFreeStopWorksWithoutAProgram) {
  const SceneCase& c = GetParam();
  Load(c.scene, [this] { bar = BuildBar(); });
  EXPECT_EQ(bar->SceneName(), c.scene);
  ASSERT_TRUE(Entry());
  EXPECT_EQ(Look(), c.look);
  EXPECT_TRUE(Entry()->loop);

  Tap();
  // Long enough for a 0.5 s look to end, so a late notice or a changed look would show in the
  // checks below.
  harness.RunSeconds(1);
  EXPECT_EQ(notices.stopDown.size(), c.pressStops ? 1u : 0u);
  EXPECT_THAT(notices.playSequence, IsEmpty());
  EXPECT_THAT(notices.playPuzzle, IsEmpty());
  EXPECT_EQ(Heard("click"), c.pressStops ? 1u : 0u);
  // A press that stops brings its own look, so the first look is compared only where the press
  // should do nothing.
  if (!c.pressStops) {
    EXPECT_EQ(Look(), c.look);
  }
}

// The scene name is also the test's name suffix, so it must be unique here and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, BottomBarSceneTest,
                         testing::Values(SceneCase{"FreeMode", "loop-stop-off", true},
                                         SceneCase{"PuzzleLevelMenu", "level-menu", false},
                                         SceneCase{"SequenceMode", "loop-play-off", false},
                                         SceneCase{"PuzzleSceneSmall", "loop-play-off", false},
                                         SceneCase{"PuzzleScene", "loop-play-off", false}),
                         [](const testing::TestParamInfo<SceneCase>& param) { return std::string(param.param.scene); });

TEST_F(BottomBarTest, FreeModeLightsTheStopWithTheLineAndStopsAtEveryPress) {
  Load("FreeMode", [this] { bar = BuildBar(); });
  // The line's appearance turns "loop-stop-off" into "loop-stop"; the press works in either look.
  Tarnvale::FreeMode::LineScript::LoadingAppear.Raise();
  EXPECT_EQ(Look(), "loop-stop");

  const auto first = Tap();
  EXPECT_EQ(Look(), "stop-free");
  const auto second = Tap();
  EXPECT_THAT(notices.stopDown, ElementsAre(first, second)) << "no guard: every press stops";
  EXPECT_EQ(Heard("click"), 2u);
  // The second press and its release have used 2 of the 30 frames, so 27 more make 29 and the stop
  // still shows; the next frame ends it. Had the second press not restarted the look, the first
  // one's would have ended two frames sooner, within this wait.
  harness.RunFrames(kStopFrames - 3);
  EXPECT_EQ(Look(), "stop-free");
  harness.RunFrames(1);
  EXPECT_EQ(Look(), "loop-stop");
}

TEST_F(BottomBarTest, SequencePlaysOncePerTransferAndIsReadyAgainAfterTheStop) {
  LoadWithProgram("SequenceMode");
  sequenceProgram->Add();
  // One block is enough to enable play outside the guided tutorial.
  EXPECT_TRUE(bar->IsPlayEnabled());
  EXPECT_EQ(Look(), "loop-play");

  const auto press = Tap();
  Tap();
  EXPECT_THAT(notices.playSequence, ElementsAre(press));
  EXPECT_EQ(Heard("click"), 1u) << "the second press during the transfer is not heard";
  EXPECT_TRUE(bar->IsInSequencePlay());
  EXPECT_EQ(Look(), "loop-play") << "the playing look waits for the toy";

  // The bar enters the transfer at the press but changes its look at this notice, so the two
  // states are checked separately.
  Tarnvale::SequenceMode::GameControllerScript::SequenceIsPlaying.Raise();
  EXPECT_EQ(Look(), "play-sequence");
  EXPECT_DOUBLE_EQ(Entry()->mixDuration, BottomUiScript::PLAY_STOP_MIX);
  harness.RunFrames(kStopFrames);
  EXPECT_EQ(Look(), "loop-play-sequence");
  // The transfer is still going on, so this press is ignored just like the one before the toy
  // started.
  Tap();
  EXPECT_EQ(notices.playSequence.size(), 1u);

  // The stop is raised between frames, so its look first advances in the next frame and the wheel
  // event falls a full 12 frames after this one.
  const auto stop = Now();
  Tarnvale::SequenceMode::StopSequenceScript::StopButtonClicked.Raise();
  EXPECT_FALSE(bar->IsInSequencePlay());
  EXPECT_EQ(Look(), "stop-sequence");
  EXPECT_DOUBLE_EQ(Entry()->mixDuration, BottomUiScript::PLAY_STOP_MIX);
  harness.RunFrames(kStopFrames);
  EXPECT_THAT(notices.wheelDisappear, ElementsAre(stop + kEventFrames));
  // The block is still in the program, so the bar returns to play rather than to play off.
  EXPECT_EQ(Look(), "loop-play");
  EXPECT_DOUBLE_EQ(Entry()->mixDuration, BottomUiScript::PLAY_STOP_MIX);

  // A stop with no transfer going on leaves the bar as it is.
  const auto entry = Entry();
  Tarnvale::SequenceMode::StopSequenceScript::StopButtonClicked.Raise();
  EXPECT_EQ(Entry(), entry);
  EXPECT_EQ(notices.wheelDisappear.size(), 1u);

  // The stop ended the transfer, so the same program can be sent again without adding a block.
  const auto again = Tap();
  EXPECT_THAT(notices.playSequence, ElementsAre(press, again));
}

TEST_F(BottomBarTest, SequencePlayGoesOffOnlyWithTheLastBlock) {
  LoadWithProgram("SequenceMode");
  sequenceProgram->Add();
  sequenceProgram->Add();
  // Two blocks less one leaves one, which keeps play enabled; the next removal brings the count to
  // zero and switches it off.
  sequenceProgram->Remove();
  EXPECT_TRUE(bar->IsPlayEnabled());
  EXPECT_EQ(Look(), "loop-play");
  sequenceProgram->Remove();
  EXPECT_FALSE(bar->IsPlayEnabled());
  EXPECT_EQ(Look(), "loop-play-off");
  Tap();
  EXPECT_THAT(notices.playSequence, IsEmpty());
  EXPECT_EQ(Heard("click"), 0u);
}

TEST_F(BottomBarTest, PuzzleToggleRunsStopsAndWaitsForTheGroundBeforeTheNextRun) {
  LoadWithProgram("PuzzleSceneSmall");
  puzzleProgram->Add();
  EXPECT_EQ(Look(), "loop-play");

  // One button both starts and stops a run: this press plays, and the next one, made while the
  // puzzle runs, stops.
  const auto play = Tap();
  EXPECT_THAT(notices.playPuzzle, ElementsAre(play));
  EXPECT_TRUE(bar->IsPuzzlePlay());
  EXPECT_EQ(Look(), "play-game");
  EXPECT_DOUBLE_EQ(Entry()->mixDuration, BottomUiScript::PLAY_STOP_MIX);
  harness.RunFrames(kStopFrames);
  EXPECT_EQ(Look(), "loop-stop");

  const auto stop = Tap();
  EXPECT_THAT(notices.stopPuzzle, ElementsAre(stop));
  EXPECT_EQ(Heard("click"), 2u);
  EXPECT_FALSE(bar->IsPuzzlePlay());
  EXPECT_FALSE(bar->IsPlayEnabled());
  EXPECT_EQ(Look(), "stop-game");
  harness.RunFrames(kStopFrames);
  // This stop was set by a press and already advanced in the press frame, so the event comes 11
  // frames later, not 12.
  EXPECT_THAT(notices.wheelDisappear, ElementsAre(stop + kEventFrames - 1));
  EXPECT_EQ(Look(), "loop-play");

  // Play shows, but the ground has not reset the level yet.
  Tap();
  EXPECT_EQ(notices.playPuzzle.size(), 1u);
  EXPECT_EQ(Heard("click"), 2u);
  const auto entry = Entry();
  GroundScript::RestartAfterReset.Raise();
  // The look and the permission to play are separate. The look came back with the end of the stop,
  // the permission comes with this notice, so nothing is drawn anew.
  EXPECT_TRUE(bar->IsPlayEnabled());
  EXPECT_EQ(Entry(), entry) << "the look stays";
  const auto next = Tap();
  EXPECT_THAT(notices.playPuzzle, ElementsAre(play, next));
}

// The parameter is the address of a static event, so the same test can raise either way in which a
// run ends.
class BottomBarRunEndTest : public BottomBarTest, public testing::WithParamInterface<Engine::StaticEvent<>*> {};

TEST_P(BottomBarRunEndTest, TheEndOfARunStopsItLikeTheChildWithoutAClick) {
  LoadWithProgram("PuzzleScene");
  puzzleProgram->Add();
  Tap();
  harness.RunFrames(kStopFrames);

  // Raised between frames, so the wheel event is due 12 frames later, against 11 for a stop made
  // by a press.
  const auto end = Now();
  GetParam()->Raise();
  EXPECT_THAT(notices.stopPuzzle, ElementsAre(end));
  EXPECT_EQ(Look(), "stop-game");
  EXPECT_FALSE(bar->IsPuzzlePlay());
  EXPECT_FALSE(bar->IsPlayEnabled());
  harness.RunFrames(kStopFrames);
  EXPECT_THAT(notices.wheelDisappear, ElementsAre(end + kEventFrames));
  EXPECT_EQ(Look(), "loop-play");
  EXPECT_EQ(Heard("click"), 1u) << "only the child's play";

  // The first notice already ended the run, so a repeated end must not send a second StopPuzzle or
  // start the stop look again.
  GetParam()->Raise();
  EXPECT_EQ(notices.stopPuzzle.size(), 1u) << "no run, nothing to stop";
  EXPECT_EQ(Look(), "loop-play");
}

INSTANTIATE_TEST_SUITE_P(Ends, BottomBarRunEndTest,
                         testing::Values(&GroundScript::LastActionExecuted, &GroundScript::DragonLifeEnded),
                         [](const testing::TestParamInfo<Engine::StaticEvent<>*>& param) {
                           // The name is chosen by comparing addresses, and whatever is not the
                           // first event is called DragonLifeEnded. A third event would need a
                           // branch of its own, since test names must be unique.
                           return param.param == &GroundScript::LastActionExecuted ? "LastActionExecuted"
                                                                                   : "DragonLifeEnded";
                         });

TEST_F(BottomBarTest, ALevelResetEndsARunWithoutStopPuzzleAndDisablesPlay) {
  // Both passes share one test, so the scene is loaded anew in each and the notices are cleared
  // before the blocks go in.
  for (const bool running : {true, false}) {
    SCOPED_TRACE(running ? "running" : "not running");
    LoadWithProgram("PuzzleScene");
    notices = {};
    puzzleProgram->Add();
    if (running) Tap();

    const auto reset = Now();
    Tarnvale::PuzzleMode::GameControllerScript::ResetLevel.Raise(true);
    EXPECT_FALSE(bar->IsPlayEnabled());
    EXPECT_FALSE(bar->IsPuzzlePlay());
    // A running puzzle shows its stop first, while an idle bar goes straight to play off. Both end
    // in play off, unlike an ordinary stop, which ends in "loop-play" while blocks remain.
    EXPECT_EQ(Look(), running ? "stop-game" : "loop-play-off");
    harness.RunFrames(kStopFrames);
    EXPECT_EQ(Look(), "loop-play-off");
    EXPECT_THAT(notices.stopPuzzle, IsEmpty());
    // The wheel event belongs to the stop animation, so a reset without a run produces none.
    if (running)
      EXPECT_THAT(notices.wheelDisappear, ElementsAre(reset + kEventFrames));
    else
      EXPECT_THAT(notices.wheelDisappear, IsEmpty());
    Tap();
    // The press after the reset adds nothing: the 1 is the run started before it.
    EXPECT_EQ(notices.playPuzzle.size(), running ? 1u : 0u);
  }
}

TEST_F(BottomBarTest, EmptyingThePuzzleProgramShowsPlayOffWithoutRestartingIt) {
  LoadWithProgram("PuzzleSceneSmall");
  puzzleProgram->Add();
  puzzleProgram->Add();
  puzzleProgram->Remove();
  EXPECT_TRUE(bar->IsPlayEnabled());
  EXPECT_EQ(Look(), "loop-play");

  // After a stop play is already off while the bar shows play.
  Tap();
  // The first press plays and the second stops, which leaves one block in the program and play
  // waiting for the ground.
  Tap();
  harness.RunFrames(kStopFrames);
  ASSERT_EQ(Look(), "loop-play");
  ASSERT_FALSE(bar->IsPlayEnabled());
  puzzleProgram->Remove();
  EXPECT_EQ(Look(), "loop-play-off");
  // The ground's notice restores play only when there is something to run, and the program is now
  // empty.
  GroundScript::RestartAfterReset.Raise();
  EXPECT_FALSE(bar->IsPlayEnabled()) << "nothing to run";

  // A reset shows play off with the blocks still in the program; taking them out then
  // leaves the look running.
  puzzleProgram->Add();
  puzzleProgram->Add();
  Tarnvale::PuzzleMode::GameControllerScript::ResetLevel.Raise(false);
  // Lets the loop advance, so that the comparison below covers an animation already under way.
  harness.RunFrames(10);
  const auto entry = Entry();
  puzzleProgram->Remove();
  puzzleProgram->Remove();
  EXPECT_EQ(Entry(), entry) << "the loop went on";
  EXPECT_EQ(Look(), "loop-play-off");
}

TEST_F(BottomBarTest, TheGuidedTutorialUnlocksPlayWithItsFourthBlockOnly) {
  // Level 1 together with the puzzle controller makes the guided tutorial, which the assertion
  // below confirms before anything relies on it.
  Tarnvale::StateControllerScript::SetCurrentLevel(1);
  Load("PuzzleSceneSmall", [&] {
    bar = BuildBar();
    puzzleProgram = GameObject::Create("Sequence")->AddComponent<PuzzleProgram>();
    GameObject::Create("GameController")->AddComponent<PuzzleController>();
  });
  ASSERT_TRUE(Tarnvale::PuzzleMode::GameInfo::IsGuidedTutorial());
  // In an ordinary level the first of these blocks would enable play; here even three leave it off
  // and the press without effect.
  for (int block = 1; block <= 3; ++block) puzzleProgram->Add();
  EXPECT_FALSE(bar->IsPlayEnabled());
  EXPECT_EQ(Look(), "loop-play-off");
  Tap();
  EXPECT_THAT(notices.playPuzzle, IsEmpty());

  // The fourth block changes the permission and the look together, and the next press starts the
  // run.
  puzzleProgram->Add();
  EXPECT_TRUE(bar->IsPlayEnabled());
  EXPECT_EQ(Look(), "loop-play");
  const auto play = Tap();
  EXPECT_THAT(notices.playPuzzle, ElementsAre(play));
}

}  // namespace
}  // namespace ControlsTest
