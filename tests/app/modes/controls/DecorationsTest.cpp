// The scene decorations: the background drawing that opens Free Mode and Sequence Mode,
// and the red light that flashes every ten seconds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/controls/RedLightScript.h"
#include "modes/free/GameControllerScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/StopSequenceScript.h"

namespace ControlsTest {
namespace {

using Tarnvale::BackgroundDrawingScript;
using Tarnvale::RedLightScript;
using testing::ElementsAre;
using testing::IsEmpty;

// A scene with the background drawing alone on the canvas. The notices that drive the drawing come
// from the mode controllers, which are not built here, so the tests raise those static events
// themselves and read the result from the figure's track 0, its time scale and the sounds played.
class BackgroundDrawingTest : public ControlsFixture {
 protected:
  // The scene's name is the only thing that differs between the tests, and it decides which pair
  // of appear and loop animations is expected. The subscription is added after the scene's first
  // frame, so a notice raised during that frame would not be recorded.
  void LoadDrawing(const char* name) {
    Load(name, [this] {
      GameObject* box = TestSupport::MakeBox("Background", canvas, {960, 540}, {1920, 1080}, false);
      figure = AddFigure(box, "background-drawing");
      drawing = box->AddComponent<BackgroundDrawingScript>();
    });
    subs.Add(BackgroundDrawingScript::AppearFree, [this] { appearFree.push_back(Now()); });
  }
  // The background effect as it was heard.
  std::vector<Engine::Headless::PlayedSound> Effect() const {
    // Holds the plays heard so far in the test, so a size that stays at 1 also shows that the
    // effect did not start twice.
    return Engine::Headless::Loudspeaker::Current().SoundsOf("backgroundAppear");
  }

  Figure* figure = nullptr;
  BackgroundDrawingScript* drawing = nullptr;
  std::vector<std::int64_t> appearFree;
};

TEST_F(BackgroundDrawingTest, FreeModeOpensWhenTheControllerSaysAndAnnouncesTheLine) {
  LoadDrawing("FreeMode");
  EXPECT_EQ(drawing->SceneName(), "FreeMode");
  EXPECT_EQ(Current(figure, 0), BackgroundDrawingScript::APPEAR_FREE_ANIM);
  EXPECT_EQ(figure->timeScale, 0);
  // Two seconds are 120 frames, far past frame 36 where the event would come if the figure were
  // running, so the empty list proves the freeze.
  harness.RunSeconds(2);
  EXPECT_THAT(appearFree, IsEmpty()) << "frozen until the opening";
  EXPECT_THAT(Effect(), IsEmpty());

  // Read before the raise, which runs no frame itself, so the event's frame can be counted from
  // here: 0.6 s at 60 Hz is 36 frames.
  const auto opening = Now();
  Tarnvale::FreeMode::GameControllerScript::StartOpening.Raise();
  EXPECT_EQ(figure->timeScale, 1);
  // An assertion that ends the test, because the next line indexes the first sound.
  ASSERT_EQ(Effect().size(), 1u);
  EXPECT_FLOAT_EQ(Effect()[0].volume, BackgroundDrawingScript::BG_APPEAR_VOLUME);
  harness.RunSeconds(1);
  EXPECT_THAT(appearFree, ElementsAre(opening + 36)) << "its event at 0.6 s";
  EXPECT_EQ(Current(figure, 0), BackgroundDrawingScript::LOOP_FREE_ANIM);
  // The loop runs on for four more seconds without raising the event a second time.
  harness.RunSeconds(4);
  EXPECT_EQ(appearFree.size(), 1u);
}

TEST_F(BackgroundDrawingTest, SequenceModeShowsTheRunningProgramOnceUntilTheStop) {
  LoadDrawing("SequenceMode");
  EXPECT_EQ(Current(figure, 0), BackgroundDrawingScript::APPEAR_SEQUENCE_ANIM);
  EXPECT_EQ(figure->timeScale, 0);
  Tarnvale::SequenceMode::GameControllerScript::StartOpening.Raise();
  EXPECT_EQ(figure->timeScale, 1);
  EXPECT_EQ(Effect().size(), 1u);
  harness.RunSeconds(1);
  EXPECT_EQ(Current(figure, 0), BackgroundDrawingScript::LOOP_SEQUENCE_ANIM);

  Tarnvale::SequenceMode::GameControllerScript::SequenceIsPlaying.Raise();
  EXPECT_TRUE(drawing->IsSequenceLoop());
  // The track entry itself is kept, not just its name: starting the same animation again would put
  // another entry on the track under an equal name, and only the comparison of entries would
  // notice.
  const auto playing = figure->GetState().GetCurrent(0);
  EXPECT_EQ(playing->AnimationName(), BackgroundDrawingScript::PLAY_SEQUENCE_ANIM);
  EXPECT_TRUE(playing->loop);
  harness.RunFrames(10);
  Tarnvale::SequenceMode::GameControllerScript::SequenceIsPlaying.Raise();
  EXPECT_EQ(figure->GetState().GetCurrent(0), playing) << "the second notice changes nothing";

  Tarnvale::SequenceMode::StopSequenceScript::StopButtonClicked.Raise();
  EXPECT_FALSE(drawing->IsSequenceLoop());
  // The same check for the stop: a second click while the drawing already loops must leave this
  // entry in place.
  const auto looping = figure->GetState().GetCurrent(0);
  EXPECT_EQ(looping->AnimationName(), BackgroundDrawingScript::LOOP_SEQUENCE_ANIM);
  EXPECT_TRUE(looping->loop);
  Tarnvale::SequenceMode::StopSequenceScript::StopButtonClicked.Raise();
  EXPECT_EQ(figure->GetState().GetCurrent(0), looping);
  // The opening of Sequence Mode has played in full by now, and the notice belongs to Free Mode
  // only.
  EXPECT_THAT(appearFree, IsEmpty());
}

using RedLightTest = ControlsFixture;

// Load has already run one frame, so 599 more make 600 without a flash, and the next frame brings
// it: the ten seconds count from the first frame, not from the load.
TEST_F(RedLightTest, FlashesEveryTenSecondsFromTheFirstFrame) {
  Figure* figure = nullptr;
  Load("FreeMode", [&] {
    GameObject* box = TestSupport::MakeBox("RedLight", canvas, {100, 900}, {60, 60}, false);
    figure = AddFigure(box, "red-light");
    box->AddComponent<RedLightScript>();
  });
  EXPECT_EQ(Current(figure, 0), RedLightScript::LOOP2_ANIM);
  EXPECT_TRUE(figure->GetState().GetCurrent(0)->loop);

  harness.RunFrames(599);
  // Current gives an empty string for a track without an entry, so this means that nothing has
  // played on track 1 yet.
  EXPECT_EQ(Current(figure, 1), "");
  harness.RunFrames(1);
  const auto first = figure->GetState().GetCurrent(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->AnimationName(), RedLightScript::LIGHT2_ANIM);
  EXPECT_FALSE(first->loop);
  EXPECT_EQ(first->mixDuration, 0);

  harness.RunFrames(599);
  // The flash does not loop, yet its entry stays current for the whole interval, so the next flash
  // can be told only by a new entry, not by the animation's name.
  EXPECT_EQ(figure->GetState().GetCurrent(1), first);
  harness.RunFrames(1);
  EXPECT_NE(figure->GetState().GetCurrent(1), first);
  EXPECT_EQ(Current(figure, 1), RedLightScript::LIGHT2_ANIM);
}

}  // namespace
}  // namespace ControlsTest
