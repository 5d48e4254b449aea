// The main menu and the level menu as a tester replays them: the example script of the
// README, run in-process, read from its report frame by frame.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script/ScriptRunner.h"

namespace {

using nlohmann::json;

// The frame of the first report line whose `key` is `value` (and whose "arg" is `arg`
// unless that is null); -1 when there is none.
int FrameOf(const std::vector<json>& lines, const std::string& key, const json& value, const json& arg = nullptr) {
  for (const json& line : lines)
    if (line.contains(key) && line[key] == value && (arg.is_null() || line.value("arg", json()) == arg))
      return line["frame"].get<int>();
  return -1;
}

TEST(MenuScriptTest, TheFirstVisitWarnsRoarsOnTheUnplugAndThePuzzleCardLeadsToTheChosenLevel) {
  std::ifstream file(std::string(TARNVALE_EXAMPLE_SCRIPTS) + "/main-menu.txt");
  ASSERT_TRUE(file) << "tools/scripts/main-menu.txt";
  std::stringstream text;
  text << file.rdbuf();
  const auto outcome = Tarnvale::Scripting::RunScript(text.str(), "main-menu.txt");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  std::vector<json> lines;
  for (const std::string& line : outcome.report) lines.push_back(json::parse(line));

  // The headphones warning 0.4 s after the menu's first frame; the roar as they come out,
  // its sound 0.45 s into it.
  EXPECT_EQ(FrameOf(lines, "popup", "HeadphonesPopupPanel"), 24);
  const int unplugged = FrameOf(lines, "input", "headphones out");
  EXPECT_EQ(FrameOf(lines, "event", "StartRoar"), unplugged);
  EXPECT_EQ(FrameOf(lines, "sound", "roarSplash"), unplugged + 26);
  EXPECT_EQ(FrameOf(lines, "popup", "VolumePopupPanel"), -1) << "the volume is full";
  // The dragon answers a tap after its roar, and its low flight sounds 0.5 s later.
  const int tapped = FrameOf(lines, "input", "tap Dragon");
  EXPECT_EQ(FrameOf(lines, "sound", "robotClick"), tapped);
  EXPECT_EQ(FrameOf(lines, "sound", "flyLowClick"), tapped + 30);

  EXPECT_EQ(FrameOf(lines, "event", "ActivitySelected", "PuzzleMode"),
            FrameOf(lines, "input", "tap PuzzleModeButton") + 1);
  // The menu opens on the desert; the arrow pages to the plateau, whose levels may
  // appear once the strip has slid for a second.
  const int paged = FrameOf(lines, "event", "Selected", "Plateau");
  ASSERT_GE(paged, 0);
  EXPECT_EQ(FrameOf(lines, "event", "AppearLevels", "Plateau"), paged + 60);
  const int chosen = FrameOf(lines, "event", "LevelSelected", 2);
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(FrameOf(lines, "scene", "PuzzleSceneSmall"), chosen + 6 + 30);
  EXPECT_EQ(lines.back()["store"], json::parse(R"({"CurrentLevel": 2, "LevelStar4": 2, "MaxLevel": 8})"));
}

}  // namespace
