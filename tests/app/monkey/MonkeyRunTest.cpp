// The monkey on a real Sequence Mode screen: its random drags build programs, and its
// checks hold over them.
#include "app/monkey/MonkeyRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "../modes/sequence/SequenceModeRig.h"
#include "engine/backend/headless/Device.h"
#include "engine/device/SystemLanguage.h"
#include "support/TempDir.h"

namespace SequenceModeTest {
namespace {

class MonkeyRunTest : public SequenceModeFixture {};

TEST_F(MonkeyRunTest, RandomDragsBuildProgramsOnTheSequenceScreenWithinSixBlocksEachInItsPlace) {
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

  std::smatch longest;
  const std::string text = report.str();
  ASSERT_TRUE(std::regex_search(text, longest, std::regex(R"(programs within 6 \(longest seen (\d+)\))"))) << text;
  EXPECT_GE(std::stoi(longest[1]), 2) << "the drags hardly reached the program:\n" << text;
  EXPECT_NE(text.find("SequenceMode x"), std::string::npos) << text;
}

}  // namespace
}  // namespace SequenceModeTest
