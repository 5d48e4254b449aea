// The puzzle scenes as a tester replays them: scripted runs, read from their report. The
// names of the README reach the palette, the program, the bars and the open popup's
// buttons; the milestones tell the level's opening, its end and what follows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using Tarnvale::PuzzleMode::GameControllerScript;
using Tarnvale::PuzzleMode::PuzzleContainerScript;
using TestSupport::ScriptedRun;

constexpr int kFramesPerSecond = 60;

int Frames(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }

// Level 12, which opens without a popup, up to the moment its blocks can be taken.
std::string Level12(const std::string& then) {
  return "store MaxLevel 12\nstore CurrentLevel 12\nscene PuzzleScene\nwait ContainerReady\n" + then;
}

// The example script of the README: the first level won and on to the second.
TEST(PuzzleScriptTest, TheGuidedFirstLevelIsWonAndLeadsToTheSecond) {
  std::ifstream file(std::string(TARNVALE_EXAMPLE_SCRIPTS) + "/puzzle-level-1.txt");
  ASSERT_TRUE(file) << "tools/scripts/puzzle-level-1.txt";
  std::stringstream text;
  text << file.rdbuf();
  const ScriptedRun run(text.str(), "puzzle-level-1.txt");
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  const int closed = run.FrameOf("popup", "TutorialPopupPanel");
  ASSERT_GE(closed, 0);
  EXPECT_EQ(run.EventFrame("StartOpening"), closed + Frames(GameControllerScript::AFTER_TUTORIAL_START_DELAY));
  EXPECT_EQ(run.EventFrame("ContainerReady"),
            run.EventFrame("StartOpening") + Frames(PuzzleContainerScript::CONTAINER_READY_DELAY));
  const int opened = run.FrameOf("popup", "EndLevelPopupPanel");
  EXPECT_GT(opened, run.InputFrame("tap PlayButton"));
  EXPECT_EQ(run.FrameOf("sound", "positivePopup"), opened);
  EXPECT_EQ(run.EventFrame("LevelWin"), -1) << "the first level has no stars";
  EXPECT_EQ(run.EventFrame("NextLevel"), run.InputFrame("tap PopupNext") + 1);
  EXPECT_EQ(run.FrameOf("scene", "PuzzleSceneSmall", nullptr, 1), run.EventFrame("NextLevel") + 43)
      << "0.2 s, then the fade of the scene change";
  EXPECT_EQ(run.lines.back()["store"], json::parse(R"({"CurrentLevel": 2, "MaxLevel": 2})"));
}

// A won run reports its stars; the repeat of its popup resets the level, the fires
// coming back at once on a level without a start popup.
TEST(PuzzleScriptTest, AWinReportsItsStarsAndItsRepeatResetsTheLevel) {
  const ScriptedRun run(
      Level12("drag PaletteUp Sequence\ndrag PaletteLeft Sequence\ndrag PaletteUp Sequence\ndrag PaletteUp Sequence\n"
              "drag PaletteRight Sequence\ndrag PaletteAirAttack Sequence\ndrag PaletteRight Sequence\n"
              "drag PaletteAirAttack Sequence\ntap PlayButton\nwait LevelWin\nwait 0.2\ntap PopupRepeat\nwait 1\n"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_GE(run.EventFrame("LevelWin", 3), 0) << "eight blocks, no burn";
  EXPECT_EQ(run.EventFrame("ResetLevel", true), run.InputFrame("tap PopupRepeat") + 1);
  EXPECT_EQ(run.EventFrame("RestartFire"), -1) << "only a popup's closing relights";
  EXPECT_EQ(run.lines.back()["store"], json::parse(R"({"CurrentLevel": 12, "LevelStar12": 3, "MaxLevel": 13})"));
}

// The mission button opens the explanation over the board with a click; its button
// closes it, and the board takes blocks again (the block lands as Program1).
TEST(PuzzleScriptTest, TheMissionButtonOpensTheExplanationAgain) {
  const ScriptedRun run(
      Level12("tap TutorialButton\nwait popup TutorialPopupPanel\nwait 0.5\ntap PopupConfirm\n"
              "wait popup TutorialPopupPanel closed\nwait 0.3\ndrag PaletteUp Sequence\nwait 0.3\n"
              "tap Program1\n"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const int opened = run.FrameOf("popup", "TutorialPopupPanel");
  EXPECT_EQ(run.EventFrame("PopupButtonClicked"), run.InputFrame("tap TutorialButton") + 1);
  EXPECT_GE(opened, run.EventFrame("PopupButtonClicked"));
  EXPECT_GE(run.FrameOf("sound", "click"), run.InputFrame("tap TutorialButton"));
  EXPECT_GT(run.FrameOf("popup", "TutorialPopupPanel", nullptr, 1), run.InputFrame("tap PopupConfirm"));
  EXPECT_EQ(run.EventFrame("StartOpening", nullptr, 1), -1) << "the board stays open";
}

// A lost run reports why; a name no object has at that moment stops the script.
TEST(PuzzleScriptTest, ALostRunReportsItsReason) {
  const ScriptedRun run(
      Level12("drag PaletteLeft Sequence\ntap PlayButton\nwait LevelLost\nwait 0.2\n"
              "tap PopupRepeat\nwait 0.5\ntap PopupNext\n"));
  EXPECT_EQ(run.exitCode, 2) << "the lost popup has no next, and it has closed";
  EXPECT_GE(run.EventFrame("LevelLost", "PU14"), 0);
  EXPECT_NE(run.errors.find("no active object is named \"PopupNext\""), std::string::npos) << run.errors;
}

}  // namespace
