// The monkey on the real Sequence Mode screen and the real Puzzle Mode editor: its random
// drags build programs, and its checks hold over them.
#include "app/monkey/MonkeyRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "../modes/puzzle/PuzzleEditorRig.h"
#include "../modes/sequence/SequenceModeRig.h"
#include "engine/backend/headless/Device.h"
#include "engine/device/SystemLanguage.h"
#include "shell/StateControllerScript.h"
#include "support/TempDir.h"

namespace {

// The longest program of the activity that the report says the run saw.
int LongestSeen(const std::string& report, const std::string& limit) {
  std::smatch longest;
  if (!std::regex_search(report, longest, std::regex(" " + limit + R"( \(longest seen (\d+)\))"))) return -1;
  return std::stoi(longest[1]);
}

}  // namespace

namespace SequenceModeTest {
namespace {

class SequenceMonkeyRunTest : public SequenceModeFixture {};

TEST_F(SequenceMonkeyRunTest, RandomDragsBuildProgramsOnTheSequenceScreenWithinSixBlocksEachInItsPlace) {
  TestSupport::TempDir data;
  Tarnvale::Monkey::MonkeyOptions options;
  options.events = 400;
  options.seed = 5;
  options.dataFolder = data.Path();
  options.startScene = "SequenceMode";
  options.registerScenes = [] { RegisterScenes(); };
  // The rig has the English texts alone.
  options.prepareStart = [this] {
    Prepare();
    Engine::Headless::Device::SetLanguage(Engine::SystemLanguage::English);
  };
  std::ostringstream report;
  EXPECT_EQ(Tarnvale::Monkey::RunMonkey(options, report), 0) << report.str();

  const std::string text = report.str();
  EXPECT_GE(LongestSeen(text, "6"), 2) << "the drags hardly reached the program:\n" << text;
  EXPECT_NE(text.find("SequenceMode x"), std::string::npos) << text;
}

}  // namespace
}  // namespace SequenceModeTest

namespace PuzzleSceneTest {
namespace {

class PuzzleMonkeyRunTest : public PuzzleEditorFixture {};

TEST_F(PuzzleMonkeyRunTest, RandomDragsBuildProgramsInThePuzzleEditorWithinSixteenBlocksEachInItsPlace) {
  TestSupport::TempDir data;
  Tarnvale::Monkey::MonkeyOptions options;
  options.events = 400;
  options.seed = 3;
  options.dataFolder = data.Path();
  options.startScene = "PuzzleScene";
  options.registerScenes = [] { Prepare(); };
  // Level 12 has a big field and the whole palette; the rig has the English texts alone.
  options.prepareStart = [] {
    Prepare();
    Tarnvale::StateControllerScript::SetCurrentLevel(12);
    Engine::Headless::Device::SetLanguage(Engine::SystemLanguage::English);
  };
  std::ostringstream report;
  EXPECT_EQ(Tarnvale::Monkey::RunMonkey(options, report), 0) << report.str();
  const std::string text = report.str();
  EXPECT_GE(LongestSeen(text, "16"), 2) << "the drags hardly reached the program:\n" << text;
}

}  // namespace
}  // namespace PuzzleSceneTest
