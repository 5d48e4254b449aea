// The wheel beside the bottom bar: frozen until its activity needs it, faded in then,
// and sent away by the stops of the bar, exact to the frame at 60 Hz.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "modes/controls/WheelPlayerScript.h"
#include "modes/free/LineScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "ui/SkeletonFaderScript.h"

namespace ControlsTest {
namespace {

using Tarnvale::WheelPlayerScript;
using testing::ElementsAre;

class WheelPlayerTest : public ControlsFixture {
 protected:
  // The wheel, hidden as a scene starts, with the bar and a puzzle program.
  void LoadWheel(const char* name) {
    Tarnvale::PuzzleMode::GameInfo::SetLevel(5);
    Load(name, [this] {
      bar = BuildBar();
      program = GameObject::Create("Sequence")->AddComponent<PuzzleProgram>();
      GameObject* box = TestSupport::MakeBox("Wheel", canvas, {1500, 100}, {200, 200}, false);
      figure = AddFigure(box, "wheel");
      figure->color = figure->color.WithAlpha(0);
      box->AddComponent<Tarnvale::SkeletonFaderScript>();
      wheel = box->AddComponent<WheelPlayerScript>();
    });
  }
  float Alpha() const { return figure->color.a; }

  BottomUiScript* bar = nullptr;
  PuzzleProgram* program = nullptr;
  Figure* figure = nullptr;
  WheelPlayerScript* wheel = nullptr;
};

struct AppearCase {
  const char* scene;
  Engine::StaticEvent<>* appear;
  int fadeFrames;
};
void PrintTo(const AppearCase& c, std::ostream* os) { *os << c.scene; }

class WheelAppearTest : public WheelPlayerTest, public testing::WithParamInterface<AppearCase> {};

TEST_P(WheelAppearTest, StaysFrozenUntilItsActivityCallsItThenFadesIn) {
  const AppearCase& c = GetParam();
  LoadWheel(c.scene);
  EXPECT_EQ(Current(figure, 0), WheelPlayerScript::LOOP_ANIM);
  EXPECT_TRUE(figure->GetState().GetCurrent(0)->loop);
  EXPECT_EQ(Current(figure, 1), WheelPlayerScript::APPEAR_ANIM);
  EXPECT_EQ(figure->timeScale, 0);
  harness.RunSeconds(1);
  EXPECT_EQ(Alpha(), 0);

  c.appear->Raise();
  EXPECT_EQ(figure->timeScale, 1);
  harness.RunFrames(1);
  EXPECT_GT(Alpha(), 0);
  harness.RunFrames(c.fadeFrames - 2);
  EXPECT_LT(Alpha(), 1);
  harness.RunFrames(1);
  EXPECT_EQ(Alpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, WheelAppearTest,
    testing::Values(AppearCase{"FreeMode", &Tarnvale::FreeMode::LineScript::LoadingAppear, 24},
                    AppearCase{"SequenceMode", &Tarnvale::SequenceMode::GameControllerScript::SequenceIsPlaying, 21},
                    AppearCase{"PuzzleScene", &BottomUiScript::PlayPuzzle, 21}),
    [](const testing::TestParamInfo<AppearCase>& param) { return std::string(param.param.scene); });

TEST_F(WheelPlayerTest, LeavesAfterTheStopAndIsReadyToAppearAgain) {
  LoadWheel("PuzzleScene");
  program->Add();
  pointer.Tap("PlayButton");
  harness.RunSeconds(1);
  ASSERT_EQ(Alpha(), 1);

  pointer.Tap("PlayButton");
  harness.RunFrames(10);
  ASSERT_EQ(notices.wheelDisappear.size(), 1u);
  const auto away = notices.wheelDisappear[0];
  EXPECT_EQ(Current(figure, 1), WheelPlayerScript::DISAPPEAR_ANIM);

  // The disappear animation lasts 0.3 s; then the wheel takes its first pose again. The
  // wheel's figure comes after the bar's, so it advances already in the frame of the
  // bar's event.
  harness.RunFrames(static_cast<int>(away + 16 - Now()));
  EXPECT_EQ(Current(figure, 1), WheelPlayerScript::DISAPPEAR_ANIM);
  harness.RunFrames(1);
  EXPECT_EQ(Current(figure, 1), WheelPlayerScript::APPEAR_ANIM);
  EXPECT_EQ(figure->GetState().GetCurrent(1)->mixDuration, 0);

  // The fade-out waits 0.45 s and lasts 0.35 s.
  harness.RunFrames(static_cast<int>(away + 26 - Now()));
  EXPECT_EQ(Alpha(), 1);
  harness.RunFrames(10);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  harness.RunFrames(12);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(WheelPlayerTest, ARunStartedWhileTheWheelLeavesKeepsIt) {
  LoadWheel("PuzzleScene");
  program->Add();
  pointer.Tap("PlayButton");
  harness.RunSeconds(1);
  pointer.Tap("PlayButton");
  harness.RunFrames(15);
  ASSERT_EQ(notices.wheelDisappear.size(), 1u);

  Tarnvale::PuzzleMode::GroundScript::RestartAfterReset.Raise();
  pointer.Tap("PlayButton");
  ASSERT_EQ(notices.playPuzzle.size(), 2u);
  harness.RunSeconds(2);
  EXPECT_EQ(Alpha(), 1) << "the fade-out that was due did not come";
}

}  // namespace
}  // namespace ControlsTest
