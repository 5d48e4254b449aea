// Sending a program through the real scene "SequenceMode", frame by frame, with the
// loudspeaker's record as the witness of what the toy heard: the transfer of a program
// of two blocks, a stop at two moments of it, the home button while the toy runs a
// program, and a signal clip that is missing from the assets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SequenceSceneRig.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/sequence/ContainerScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "scenes/ActivityBars.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SequenceModeScene.h"
#include "shell/SceneObjectName.h"
#include "signalling/HFSoundPlayerScript.h"
#include "support/EnvGuard.h"
#include "support/TempDir.h"

namespace SequenceSceneTest {
namespace {

namespace fs = std::filesystem;
using Tarnvale::BottomUiScript;
using Tarnvale::Scenes::ActivityBars;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::SequenceModeScene;
using Tarnvale::SequenceMode::ContainerScript;
using Tarnvale::SequenceMode::SlotScript;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kPause = 0.1f;       // after every signal but the first
constexpr float kStartPause = 0.5f;  // after the first

float Alpha(const std::string& box) {
  return Engine::GameObject::Find(box)->GetComponent<Engine::CanvasGroup>()->alpha;
}

std::string TextOf(const std::string& object) {
  return Engine::GameObject::Find(object)->GetComponent<Engine::Text>()->text;
}

// The build's sounds, but for one signal clip, in a folder of their own.
class SoundsWithout {
 public:
  explicit SoundsWithout(const std::string& clip) {
    const fs::path generated = TARNVALE_GENERATED_ASSETS_DIR;
    fs::create_directories(dir_ / "Signal");
    for (const auto& file : fs::directory_iterator(generated / "Signal"))
      if (file.path().stem() != clip) fs::create_symlink(file.path(), dir_ / "Signal" / file.path().filename());
    for (const char* folder : {"sfx", "music"}) fs::create_directory_symlink(generated / folder, dir_ / folder);
  }
  const fs::path& Path() const { return dir_.Path(); }

 private:
  TestSupport::TempDir dir_;
};

class SequenceSceneTransferTest : public SequenceSceneFixture {
 protected:
  // A program of a step forward and a roar, ready to be sent.
  void BuildUpAndRoar() {
    OpenReady();
    Build({"BlockUp"});
    pointer.Tap(ActivityBars::TAB_ENGINES);
    RunFrames(20);
    Build({"BlockRoar"});
  }
  // Taps play; the frame its press came in.
  std::int64_t Play() {
    pointer.Tap(ActivityBars::PLAY_BUTTON);
    return Frame() - 1;
  }
};

// "23", 0.5 s, "25", 0.1 s, "10", 0.1 s, "24", 0.1 s, each signal awaited for its own
// length; the notice shows from the press to the end, and then everything shows that
// the toy plays.
TEST_F(SequenceSceneTransferTest, AProgramOfTwoBlocksIsSentFrameByFrame) {
  BuildUpAndRoar();
  Notices notices;
  const std::size_t before = Signals().size();
  const std::int64_t pressed = Play();
  const std::int64_t go = pressed + FramesOf(ClipLength("23")) + FramesOf(kStartPause);
  const std::int64_t roar = go + FramesOf(ClipLength("25")) + FramesOf(kPause);
  const std::int64_t end = roar + FramesOf(ClipLength("10")) + FramesOf(kPause);
  const std::int64_t over = end + FramesOf(ClipLength("24")) + FramesOf(kPause);

  EXPECT_THAT(notices.Frames("StartSendingProgram"), ElementsAre(pressed));
  EXPECT_THAT(notices.Frames("SequencePopupOpen"), ElementsAre(pressed));
  EXPECT_TRUE(BlockerUp()) << "the child cannot edit the program while it is sent";
  EXPECT_EQ(TextOf(PopupBuilder::PartName(PopupBuilder::TRANSFER_POPUP, "Title")), "SENDING THE PROGRAM");
  RunFrames(static_cast<int>(over - Frame()));
  EXPECT_GT(Alpha(PopupBuilder::TRANSFER_POPUP), 0.99f) << "shown until the end";
  RunFrames(1);

  const std::vector<Heard> all = Signals();
  const std::vector<Heard> heard(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  EXPECT_THAT(heard, ElementsAre(Heard{"23", pressed}, Heard{"25", go}, Heard{"10", roar}, Heard{"24", end}));
  EXPECT_THAT(notices.Frames("EndSendingProgram"), ElementsAre(over));
  EXPECT_THAT(notices.Frames("SequencePopupClose"), ElementsAre(over));
  EXPECT_THAT(notices.Frames("SequenceIsPlaying"), ElementsAre(over));
  for (const auto& sound : Engine::Headless::Loudspeaker::Current().Sounds())
    EXPECT_FALSE(sound.cutOff) << sound.clip << " was cut off";

  // The toy runs the program on its own now: the editor stays closed and shows it.
  EXPECT_TRUE(BlockerUp());
  EXPECT_EQ(Current(Object(SequenceModeScene::CONTAINER_NAME), 0), ContainerScript::PLAY_INTRO_ANIM);
  EXPECT_EQ(Current(Object(SequenceModeScene::SLOT_DISPLAY_NAME), 0), SlotScript::PLAY_ANIM);
  EXPECT_EQ(Current(*Object("BlockRoar").FindChild(SequenceModeScene::BLOCK_FIGURE_NAME), 0),
            Block::ACTION_BLOCK_OFF_ANIM);
  EXPECT_EQ(Current(Object("BottomBarFigure"), 0), BottomUiScript::PLAY_SEQUENCE_ANIM);
  RunFrames(30);
  EXPECT_GT(Object(ActivityBars::WHEEL_NAME).GetComponent<Engine::Figure>()->color.a, 0.5f) << "the wheel turns";
}

// Stopped in the pause after "23", nothing of the program reaches the toy; stopped while
// a block's signal sounds, that signal is cut off at once. Either way the toy hears
// "05" 0.1 s later, in full, and the editor opens again.
TEST_F(SequenceSceneTransferTest, AStopEndsTheTransferWhereverItIs) {
  const struct {
    const char* when;
    int clickFromGo;  // frames from the one that sends the first block's signal
    std::vector<std::string> heard;
  } cases[] = {
      {"in the pause after 23", -15, {"23", "05"}},
      {"while 25 sounds", 3, {"23", "25", "05"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    harness.LoadScene(Tarnvale::SceneObjectName::SPLASH_SCENE_NAME);
    BuildUpAndRoar();
    Notices notices;
    const std::size_t before = Signals().size();
    const std::int64_t pressed = Play();
    const std::int64_t go = pressed + FramesOf(ClipLength("23")) + FramesOf(kStartPause);
    const std::int64_t stopped = go + c.clickFromGo;
    // The click comes with the release, in the second frame of a tap.
    RunFrames(static_cast<int>(stopped - 2 - Frame()));
    pointer.Tap(SequenceModeScene::STOP_BUTTON_NAME);
    ASSERT_EQ(Frame(), stopped);
    RunFrames(FramesOf(kPause) + FramesOf(ClipLength("05")) + 2);

    std::vector<std::string> codes;
    const auto all = Signals();
    for (auto it = all.begin() + static_cast<std::ptrdiff_t>(before); it != all.end(); ++it) codes.push_back(it->code);
    EXPECT_EQ(codes, c.heard);
    EXPECT_THAT(notices.Frames("ProgramStop"), ElementsAre(stopped));
    EXPECT_EQ(all.back(), (Heard{"05", stopped + FramesOf(kPause)}));
    EXPECT_THAT(notices.Frames("ProgramStopSent"),
                ElementsAre(stopped + FramesOf(kPause) + FramesOf(ClipLength("05"))));
    EXPECT_THAT(notices.Frames("EndSendingProgram"), IsEmpty());
    const auto go25 = Engine::Headless::Loudspeaker::Current().SoundsOf("quorlypcm25");
    if (c.clickFromGo > 0) {
      ASSERT_EQ(go25.size(), 1u);
      EXPECT_TRUE(go25[0].cutOff);
      EXPECT_EQ(go25[0].end, stopped * Engine::Headless::Harness::kFrameTicks);
    }
    EXPECT_FALSE(Engine::Headless::Loudspeaker::Current().SoundsOf("quorlypcm05").back().cutOff);
    EXPECT_FALSE(BlockerUp());
    EXPECT_EQ(Program().InstructionsCount(), 2) << "the program stays for the next time";
  }
}

// The toy is never left running a program that the app no longer shows: home stops it
// first, and the scene changes only once "05" has been heard in full.
TEST_F(SequenceSceneTransferTest, HomeWhileTheToyPlaysStopsItBeforeTheSceneChanges) {
  BuildUpAndRoar();
  Notices notices;
  Play();
  ASSERT_TRUE(harness.RunUntil([&] { return !notices.Frames("SequenceIsPlaying").empty(); }, 600));
  RunFrames(60);
  pointer.Tap(ActivityBars::HOME_BUTTON);
  const std::int64_t home = Frame();
  const std::int64_t stopSent = home + FramesOf(kPause) + FramesOf(ClipLength("05"));
  ASSERT_TRUE(harness.RunUntil(
      [] { return Engine::Scenes::ActiveScene().Name() == Tarnvale::SceneObjectName::SPLASH_SCENE_NAME; }, 600));

  EXPECT_EQ(Signals().back(), (Heard{"05", home + FramesOf(kPause)}));
  EXPECT_FALSE(Engine::Headless::Loudspeaker::Current().SoundsOf("quorlypcm05").back().cutOff) << "heard in full";
  EXPECT_THAT(notices.Frames("ProgramStopSent"), ElementsAre(stopSent));
  // The change to the main menu is asked for 0.1 s after "05" has ended, and begins,
  // raising SceneExit, in the frame after that.
  EXPECT_THAT(notices.Frames("SceneExit"), ElementsAre(stopSent + FramesOf(0.1) + 1));
}

// A clip the toy needs is missing from the assets: the transfer stops where it is, the
// toy is told to stop, the child gets the editor back with the notice that says so, and
// the log names the clip.
TEST_F(SequenceSceneTransferTest, AMissingSignalClipEndsTheTransferWithANotice) {
  const SoundsWithout sounds("quorlypcm10");
  Engine::Resources::SetRoots({TARNVALE_SOURCE_ASSETS_DIR, sounds.Path()});
  Engine::Resources::ClearCache();
  ExpectLogLine("HF Sound <quorlypcm10> not found.");

  BuildUpAndRoar();
  Notices notices;
  const std::size_t before = Signals().size();
  const std::int64_t pressed = Play();
  const std::int64_t failed =
      pressed + FramesOf(ClipLength("23")) + FramesOf(kStartPause) + FramesOf(ClipLength("25")) + FramesOf(kPause);
  RunFrames(static_cast<int>(failed - Frame()) + FramesOf(kPause) + FramesOf(ClipLength("05")) + 30);

  std::vector<std::string> codes;
  const std::vector<Heard> all = Signals();
  for (auto it = all.begin() + static_cast<std::ptrdiff_t>(before); it != all.end(); ++it) codes.push_back(it->code);
  EXPECT_THAT(codes, ElementsAre("23", "25", "05"));
  EXPECT_THAT(notices.Frames("SendingProgramFailed"), ElementsAre(failed));
  EXPECT_THAT(notices.Frames("SequencePopupClose"), ElementsAre(failed));
  EXPECT_THAT(notices.Frames("TransferFailedPopupOpen"), ElementsAre(failed));
  EXPECT_THAT(notices.Frames("ProgramStopSent"), ElementsAre(failed + FramesOf(kPause) + FramesOf(ClipLength("05"))));
  EXPECT_THAT(notices.Frames("SequenceIsPlaying"), IsEmpty());
  EXPECT_FALSE(BlockerUp());
  EXPECT_LT(Alpha(PopupBuilder::TRANSFER_POPUP), 0.01f);
  EXPECT_GT(Alpha(PopupBuilder::TRANSFER_FAILED_POPUP), 0.99f);
  EXPECT_EQ(TextOf(PopupBuilder::PartName(PopupBuilder::TRANSFER_FAILED_POPUP, "Title")), "OOPS!");
  EXPECT_EQ(TextOf(PopupBuilder::PartName(PopupBuilder::TRANSFER_FAILED_POPUP, "Message")),
            "Your dragon didn't hear it. Try again!");
  EXPECT_FALSE(Object(ActivityBars::BOTTOM_BAR_NAME).GetComponent<BottomUiScript>()->IsInSequencePlay());
  EXPECT_EQ(Current(Object("BottomBarFigure"), 0), BottomUiScript::LOOP_PLAY_ANIM) << "play can be pressed again";
}

// The same, as a tester runs it with the asset roots of the environment: the report
// shows the notice and names the clip.
TEST(SequenceSceneScriptTest, AScriptedTransferWithAMissingClipEndsWithTheNotice) {
  const SoundsWithout sounds("quorlypcm10");
  const TestSupport::EnvGuard roots("TARNVALE_ASSETS",
                                    std::string(TARNVALE_SOURCE_ASSETS_DIR) + ":" + sounds.Path().string());
  const ScriptRun run = RunSceneScript(
      "store SequenceModeTutorial 1\nscene SequenceMode\nwait ContainerReady\n"
      "drag BlockUp Sequence\nwait 0.3\ntap TabEngines\nwait 0.3\ndrag BlockRoar Sequence\nwait 0.3\n"
      "tap PlayButton\nwait ProgramStopSent\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_THAT(run.Signals(), ElementsAre("30", "23", "25", "05"));
  const auto failed = run.Frames("log", "HF Sound <quorlypcm10> not found.");
  ASSERT_THAT(failed, testing::SizeIs(1));
  EXPECT_THAT(run.Frames("popup", "TransferPopupPanel"), testing::SizeIs(2));
  EXPECT_THAT(run.Frames("popup", "TransferFailedPopupPanel"), ElementsAre(failed[0]));
  EXPECT_THAT(run.Frames("event", "EndSendingProgram"), IsEmpty());
}

// The back key does what the home button does: at rest it leads to the main menu; in the
// middle of a transfer it stops the toy first ("05" heard in full), then leaves.
TEST(SequenceSceneBackKeyTest, LeadsHomeAndStopsATransferFirst) {
  const ScriptRun atRest = RunSceneScript(
      "store SequenceModeTutorial 1\nscene SequenceMode\nwait ContainerReady\nkey back\nwait scene SplashScene\n");
  ASSERT_EQ(atRest.exitCode, 0) << atRest.errors;
  EXPECT_THAT(atRest.Signals(), ElementsAre("30"));

  const ScriptRun sending = RunSceneScript(
      "store SequenceModeTutorial 1\nscene SequenceMode\nwait ContainerReady\n"
      "drag BlockUp Sequence\nwait 0.3\ntap PlayButton\nwait StartSendingProgram\nwait 0.3\nkey back\n"
      "wait scene SplashScene\n");
  ASSERT_EQ(sending.exitCode, 0) << sending.errors;
  EXPECT_THAT(sending.Signals(), ElementsAre("30", "23", "05"));
  const auto stopped = sending.Frames("event", "ProgramStopSent");
  ASSERT_THAT(stopped, testing::SizeIs(1));
  EXPECT_LT(stopped[0], sending.Frames("scene", "SplashScene").at(0));
}

}  // namespace
}  // namespace SequenceSceneTest
