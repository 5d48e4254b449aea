// The opening of the real scene "SequenceMode": the first visit with its introduction,
// which the store remembers once it has been closed, the later visits that open straight
// away, and the tutorial button that shows the introduction again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "SequenceSceneRig.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "scenes/ActivityBars.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SequenceModeScene.h"
#include "shell/StateControllerScript.h"
#include "ui/IntroPopupPanelScript.h"

namespace SequenceSceneTest {
namespace {

using Tarnvale::IntroPopupPanelScript;
using Tarnvale::StateControllerScript;
using Tarnvale::Scenes::ActivityBars;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::SequenceModeScene;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kConfirm = PopupBuilder::PartName(PopupBuilder::INTRO_POPUP, "ConfirmButton");

std::string IntroText(const char* part) {
  return Engine::GameObject::Find(PopupBuilder::PartName(PopupBuilder::INTRO_POPUP, part))
      ->GetComponent<Engine::Text>()
      ->text;
}

bool IntroOpen() { return IntroPopupPanelScript::Instance()->IsOpen(); }

class SequenceSceneOpeningTest : public SequenceSceneFixture {};

// The introduction, with the Sequence picture, is open from the first frame and the
// child can close it; only then do the start signal and the opening come, and the store
// keeps that it has been seen.
TEST_F(SequenceSceneOpeningTest, TheFirstVisitOpensOnTheIntroduction) {
  Engine::Prefs::DeleteKey(StateControllerScript::SEQUENCE_MODE_TUTORIAL);
  Notices notices;
  Open();
  EXPECT_TRUE(IntroOpen());
  EXPECT_TRUE(TouchOn()) << "so that the child can close it";
  EXPECT_EQ(IntroText("Title"), "SEQUENCE MODE");
  EXPECT_EQ(IntroText("Subtitle"), "Make a program!");
  const auto* picture =
      Object(PopupBuilder::PartName(PopupBuilder::INTRO_POPUP, "Figure")).GetComponent<Engine::Figure>();
  EXPECT_EQ(picture->DataPtr(), Engine::Resources::Load<Engine::FigureData>(SequenceModeScene::INTRO_FIGURE));

  RunFrames(60);
  EXPECT_THAT(Signals(), IsEmpty());
  EXPECT_THAT(notices.Frames("StartOpening"), IsEmpty());
  EXPECT_FALSE(Engine::Prefs::HasKey(StateControllerScript::SEQUENCE_MODE_TUTORIAL));

  pointer.Tap(kConfirm);
  ASSERT_THAT(notices.Frames("IntroPopupClose"), testing::SizeIs(1));
  const std::int64_t closed = notices.Frames("IntroPopupClose")[0];
  EXPECT_EQ(Engine::Prefs::GetInt(StateControllerScript::SEQUENCE_MODE_TUTORIAL, 0), 1);
  ASSERT_TRUE(harness.RunUntil([] { return TouchOn(); }, 600));
  EXPECT_THAT(Signals(), ElementsAre(Heard{"30", closed + 1}));
  EXPECT_THAT(notices.Frames("StartOpening"), ElementsAre(closed + FramesOf(0.3)));
  EXPECT_THAT(notices.Frames("ContainerReady"), ElementsAre(Frame()));
}

// Later visits: "30" on the second frame, the opening 0.5 s after the first, the palette
// and the tabs at the sockets' event, and the child may start when the board's loop
// begins.
TEST_F(SequenceSceneOpeningTest, LaterVisitsOpenStraightAway) {
  Notices notices;
  Open();
  const std::int64_t first = Frame();
  EXPECT_FALSE(IntroOpen());
  EXPECT_FALSE(TouchOn());
  ASSERT_TRUE(harness.RunUntil([] { return TouchOn(); }, 600));
  EXPECT_THAT(Signals(), ElementsAre(Heard{"30", first + 1}));
  const std::int64_t opening = first + FramesOf(0.5);
  EXPECT_THAT(notices.Frames("StartOpening"), ElementsAre(opening));
  // The figures, unfrozen by the routine that raises StartOpening, take their first step
  // in that frame.
  EXPECT_THAT(notices.Frames("AppearCategories"), ElementsAre(opening + FramesOf(0.6) - 1));
  EXPECT_THAT(notices.Frames("ContainerReady"), ElementsAre(opening + FramesOf(1.0) - 1));
  EXPECT_EQ(Frame(), opening + FramesOf(1.0) - 1);
}

TEST_F(SequenceSceneOpeningTest, TheTutorialButtonShowsTheIntroductionAgain) {
  Notices notices;
  OpenReady();
  const std::size_t clicks = Effects("click");
  pointer.Tap(ActivityBars::TUTORIAL_BUTTON);
  RunFrames(30);
  EXPECT_TRUE(IntroOpen());
  EXPECT_EQ(Effects("click"), clicks + 1);
  pointer.Tap(kConfirm);
  RunFrames(30);
  EXPECT_FALSE(IntroOpen());
  EXPECT_THAT(notices.Frames("StartOpening"), testing::SizeIs(1)) << "the opening is not run again";
  EXPECT_THAT(Signals(), testing::SizeIs(1));
  EXPECT_TRUE(TouchOn());
}

// The same first visit, as a tester scripts it: the introduction is there from the first
// frame, opened without its opening and so without a line of its own, and its close
// starts the screen; the store the run ends with keeps the flag.
TEST(SequenceSceneScriptTest, AScriptedFirstVisitClosesTheIntroductionAndStarts) {
  const ScriptRun run = RunSceneScript(
      "scene SequenceMode\nwait 1\ntap IntroPopupConfirmButton\n"
      "wait signal 30\nwait ContainerReady\ndrag BlockUp Sequence\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The tap's release, which clicks, is its second frame.
  EXPECT_THAT(run.Frames("popup", "IntroPopupPanel"), ElementsAre(61));
  EXPECT_THAT(run.Frames("signal", "30"), ElementsAre(62));
  EXPECT_THAT(run.Frames("event", "ActionAdded"), testing::SizeIs(1));
  EXPECT_EQ(run.lines.back()["store"], nlohmann::json::parse(R"({"SequenceModeTutorial": 1})"));
}

}  // namespace
}  // namespace SequenceSceneTest
