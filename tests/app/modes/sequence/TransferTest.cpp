// Sending the program to the toy, as the toy hears it, exact to the frame: "23", 0.5 s,
// every block's signal with 0.1 s after each, "24", 0.1 s, the end; the stop with its
// 0.1 s of silence before "05"; and a transfer that cannot go on for want of a clip.
//
// The rig's clips: "23" 0.4 s (24 frames), "25" 0.25 s (15), "10" 0.35 s (21), "24"
// 0.3 s (18), "05" 0.5 s (30), "06" 0.2 s (12).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SequenceModeRig.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "scenes/PopupBuilder.h"
#include "signalling/HFSoundPlayerScript.h"
#include "support/Frames.h"
#include "ui/VolumePopupScript.h"

namespace SequenceModeTest {
namespace {

using Tarnvale::BottomUiScript;
using Tarnvale::HFSoundPlayerScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::SequenceMode::StopSequenceScript;
using Tarnvale::SequenceMode::TransferFailedPopupPanelScript;
using testing::ElementsAre;
using testing::IsEmpty;
using TestSupport::F;

Engine::Image& Blocker() { return *Engine::GameObject::Find(kBlockerName)->GetComponent<Engine::Image>(); }

bool BlockerUp() {
  Engine::GameObject& blocker = Blocker().gameObject();
  return Blocker().raycastTarget && blocker.SiblingIndex() == blocker.Parent()->ChildCount() - 1;
}

const Engine::Headless::PlayedSound& Sound(const std::string& code) {
  static std::vector<Engine::Headless::PlayedSound> found;
  found = Engine::Headless::Loudspeaker::Current().SoundsOf(HFSoundPlayerScript::HF_PREFIX + code);
  if (found.size() != 1) throw std::runtime_error(code + " was not heard once");
  return found.front();
}

class TransferTest : public SequenceModeFixture {
 protected:
  // A program of `actions` in an opened scene, the engines picked from their tab.
  void Build(const std::vector<Action>& actions) {
    OpenReady();
    for (Action a : actions) {
      const bool engine = a == Action::Fly || a == Action::Roar;
      pointer.Tap(engine ? kEnginesTabName : kMovementsTabName);
      RunFrames(13);
      AddToProgram(a);
    }
    heardBefore = Signals().size();
  }
  // Signals heard since the program was built.
  std::vector<Heard> Sent() const {
    const auto all = Signals();
    return {all.begin() + static_cast<std::ptrdiff_t>(heardBefore), all.end()};
  }
  // Presses play; the frame of the press.
  std::int64_t Play() {
    pointer.Tap(kPlayButtonName);
    return Frame() - 1;
  }
  static void TapStopButton() {
    // The transfer notice covers the scene: the button's own click stands in for a tap.
    Engine::GameObject::Find(kStopButtonName)->GetComponent<Tarnvale::ClickableObjectScript>()->Clicked.Raise();
  }

  std::size_t heardBefore = 0;
  Notices notices;
};

TEST_F(TransferTest, ATwoBlockProgramIsSentSignalBySignalWithItsPauses) {
  Build({Action::Up, Action::Roar});
  const std::int64_t p = Play();
  EXPECT_TRUE(Program().IsPlayingProgram());
  EXPECT_TRUE(BlockerUp());
  EXPECT_THAT(notices.Frames("StartSendingProgram"), ElementsAre(p));
  EXPECT_THAT(notices.Frames("SequencePopupOpen"), ElementsAre(p));

  ASSERT_TRUE(harness.RunUntil([&] { return !notices.Frames("EndSendingProgram").empty(); }, 300));
  // 23 for 24 frames and 30 of silence; 25 for 15 and 6; 10 for 21 and 6; 24 for 18 and 6.
  EXPECT_THAT(Sent(), ElementsAre(Heard{"23", p}, Heard{"25", p + 54}, Heard{"10", p + 75}, Heard{"24", p + 102}));
  EXPECT_THAT(notices.Frames("EndSendingProgram"), ElementsAre(p + 126));
  EXPECT_EQ(p + 126 - p, Engine::Headless::Harness::SecondsToFrames(0.4 + 0.25 + 0.35 + 0.3 + 0.8));
  for (const char* code : {"23", "25", "10", "24"}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(Sound(code).cutOff) << "each is heard in full";
    EXPECT_EQ(*Sound(code).end - Sound(code).start, F(Engine::Headless::Harness::SecondsToFrames(ClipLength(code))));
  }
  EXPECT_TRUE(Engine::Log::Contains("End command: quorlypcm23 (Sequence Mode Pr Start)"));
  EXPECT_TRUE(Engine::Log::Contains("End command: quorlypcm10 (Roar)"));
  EXPECT_TRUE(Engine::Log::Contains("End command: quorlypcm24 (Sequence Mode Pr End)"));

  // The notice closes and the toy runs the program on its own, behind the blocker.
  EXPECT_THAT(notices.Frames("SequencePopupClose"), ElementsAre(p + 126));
  EXPECT_THAT(notices.Frames("SequenceIsPlaying"), ElementsAre(p + 126));
  RunFrames(120);
  EXPECT_TRUE(Program().IsPlayingProgram());
  EXPECT_TRUE(BlockerUp());
  EXPECT_EQ(Sent().size(), 4u);
}

TEST_F(TransferTest, PressingPlayTwiceSendsTheProgramOnce) {
  Build({Action::Up});
  const std::int64_t p = Play();
  pointer.Tap(kPlayButtonName);  // lands on the transfer notice
  // And a press that reaches the button all the same: the bar lets only the first through.
  Engine::GameObject::Find(kPlayButtonName)->GetComponent<Tarnvale::ClickableObjectScript>()->PointerDown.Raise();
  ASSERT_TRUE(harness.RunUntil([&] { return !notices.Frames("EndSendingProgram").empty(); }, 300));
  RunFrames(30);
  EXPECT_THAT(notices.Frames("PlaySequence"), ElementsAre(p));
  EXPECT_THAT(Sent(), ElementsAre(Heard{"23", p}, Heard{"25", p + 54}, Heard{"24", p + 75}));
}

// "23" ends 24 frames after play; the stop comes 6 frames into the pause after it.
TEST_F(TransferTest, AStopInThePauseAfterTheStartSignalSendsNoBlockAndThenTheStop) {
  Build({Action::Up});
  const std::int64_t p = Play();
  RunFrames(30);
  const std::int64_t s = Frame();
  TapStopButton();
  EXPECT_FALSE(Program().IsPlayingProgram());
  EXPECT_FALSE(Blocker().raycastTarget);
  EXPECT_THAT(notices.Frames("ProgramStop"), ElementsAre(s));

  RunFrames(120);
  EXPECT_THAT(Sent(), ElementsAre(Heard{"23", p}, Heard{"05", s + 6}));
  EXPECT_FALSE(Sound("05").cutOff);
  EXPECT_THAT(notices.Frames("ProgramStopSent"), ElementsAre(s + 36));
  EXPECT_THAT(notices.Frames("EndSendingProgram"), IsEmpty());
  EXPECT_TRUE(Engine::Log::Contains("End command: quorlypcm05 (Waiting)"));
  EXPECT_THAT(ProgramActions(), ElementsAre(Action::Up)) << "the program stays to be sent again";
}

TEST_F(TransferTest, AStopWhileABlockSignalSoundsCutsItOffAtOnce) {
  Build({Action::Up, Action::Down});
  const std::int64_t p = Play();
  RunFrames(60);  // "25" began at p + 54
  const std::int64_t s = Frame();
  TapStopButton();
  EXPECT_TRUE(Sound("25").cutOff);
  EXPECT_EQ(*Sound("25").end, F(static_cast<int>(s)));
  RunFrames(60);
  EXPECT_THAT(Sent(), ElementsAre(Heard{"23", p}, Heard{"25", p + 54}, Heard{"05", s + 6}));
}

// Stopping the program the toy runs: the controls leave their playing looks, the
// blocker comes down, and the same program can be sent again.
TEST_F(TransferTest, TheStopButtonEndsTheProgramTheToyRuns) {
  Build({Action::Fly});
  const std::int64_t p = Play();
  ASSERT_TRUE(harness.RunUntil([&] { return !notices.Frames("SequenceIsPlaying").empty(); }, 300));
  EXPECT_THAT(Sent(), ElementsAre(Heard{"23", p}, Heard{"06", p + 54}, Heard{"24", p + 72}));
  EXPECT_THAT(notices.Frames("EndSendingProgram"), ElementsAre(p + 96));
  RunFrames(15);  // the notice's dark background fades away

  pointer.Tap(kStopButtonName);  // a click, on the release
  const std::int64_t s = Frame();
  EXPECT_FALSE(BlockerUp());
  RunFrames(60);
  EXPECT_EQ(Sent().back(), (Heard{"05", s + 6}));
  const std::size_t heard = Sent().size();
  const std::int64_t again = Play();
  ASSERT_TRUE(harness.RunUntil([&] { return notices.Frames("EndSendingProgram").size() == 2; }, 300));
  EXPECT_EQ(Sent()[heard], (Heard{"23", again}));
  EXPECT_EQ(Sent().size(), heard + 3);
}

// A clip missing in the middle of a transfer: what was sent is stopped with "05" after
// the usual silence, the notice of the transfer gives way to one the child can dismiss,
// the editor comes back and play works again once the clip is there.
TEST_F(TransferTest, AMissingClipAbandonsTheTransferStopsTheToyAndTellsTheChild) {
  Build({Action::Up, Action::Roar});
  RemoveClip(HFSoundPlayerScript::ROAR);
  ExpectLogLine("HF Sound <quorlypcm10> not found.");
  auto* bar = Engine::GameObject::Find(kBottomBarName)->GetComponent<BottomUiScript>();
  const std::int64_t p = Play();
  RunFrames(73);
  EXPECT_TRUE(Program().IsSendingProgram());
  RunFrames(1);  // "10" is due
  const std::int64_t f = p + 75;
  ASSERT_EQ(Frame(), f);
  EXPECT_TRUE(Engine::Log::Contains("HF Sound <quorlypcm10> not found."));
  EXPECT_FALSE(Program().IsSendingProgram());
  EXPECT_FALSE(Program().IsPlayingProgram());
  EXPECT_FALSE(Blocker().raycastTarget);
  EXPECT_FALSE(bar->IsInSequencePlay()) << "play can be pressed again";
  EXPECT_THAT(notices.Frames("SendingProgramFailed"), ElementsAre(f));
  EXPECT_THAT(notices.Frames("SequencePopupClose"), ElementsAre(f));
  EXPECT_THAT(notices.Frames("TransferFailedPopupOpen"), ElementsAre(f));
  EXPECT_THAT(notices.Frames("ProgramStop"), ElementsAre(f));

  RunFrames(60);
  EXPECT_THAT(Sent(), ElementsAre(Heard{"23", p}, Heard{"25", p + 54}, Heard{"05", f + 6}));
  EXPECT_THAT(notices.Frames("ProgramStopSent"), ElementsAre(f + 36));
  EXPECT_THAT(notices.Frames("SequenceIsPlaying"), IsEmpty()) << "nothing plays";
  EXPECT_THAT(notices.Frames("EndSendingProgram"), IsEmpty());
  auto* panel = TransferFailedPopupPanelScript::Instance();
  ASSERT_TRUE(panel->IsOpen());
  const auto* box =
      Engine::GameObject::Find(PopupBuilder::TRANSFER_FAILED_POPUP)->GetComponent<Tarnvale::VolumePopupScript>();
  EXPECT_EQ(box->title->text, "OOPS!");
  EXPECT_EQ(box->message->text, "Your dragon didn't hear it. Try again!");

  pointer.TapAt({40, 40});  // on the dark background, beside the box
  EXPECT_FALSE(panel->IsOpen());
  RunFrames(15);
  RestoreClip(HFSoundPlayerScript::ROAR);
  const std::size_t heard = Sent().size();
  const std::int64_t again = Play();
  ASSERT_TRUE(harness.RunUntil([&] { return !notices.Frames("SequenceIsPlaying").empty(); }, 300));
  EXPECT_EQ(Sent()[heard], (Heard{"23", again}));
  EXPECT_EQ(Sent().size(), heard + 4) << "the whole program this time";
}

// In the preview run the toy hears nothing; the log shows what it would have heard and
// the transfer keeps the clips' timing.
TEST_F(TransferTest, ThePreviewRunWritesTheProgramAndTheSignalsToTheLog) {
  Engine::Platform::Configure({.mobile = false, .editor = true, .development = true});
  for (const char* line :
       {"Up", "Up, Down", "Play pressed. Up, Down", "Playing HF (editor): quorlypcm30 (Sequence Mode Start)",
        "Playing HF (editor): quorlypcm23 (Sequence Mode Pr Start)",
        "Playing HF (editor): quorlypcm25 (Sequence Mode Single Forward)",
        "Playing HF (editor): quorlypcm26 (Sequence Mode Single Backward)",
        "Playing HF (editor): quorlypcm24 (Sequence Mode Pr End)"})
    ExpectLogLine(line);
  Build({Action::Up, Action::Down});
  const std::int64_t p = Play();
  EXPECT_TRUE(Engine::Log::Contains("Play pressed. Up, Down"));
  ASSERT_TRUE(harness.RunUntil([&] { return !notices.Frames("EndSendingProgram").empty(); }, 300));
  EXPECT_THAT(notices.Frames("EndSendingProgram"), ElementsAre(p + 24 + 30 + 15 + 6 + 12 + 6 + 18 + 6));
  EXPECT_THAT(Signals(), IsEmpty());
  EXPECT_EQ(Engine::Log::CountStartingWith("Playing HF (editor): "), 5);
}

}  // namespace
}  // namespace SequenceModeTest
