/*
 * Checks how a script's text becomes a Script: set-up values, then a list of commands, each with
 * its line number, source text and parsed values. Set-up lines before the first scene line fill
 * setUp, and the lines from there on become commands in order. The first bad line ends the parse
 * with a ScriptError that carries the line, the problem and an exit code. A wait is stored as a
 * key built by Report's own key functions, so parser and report have to agree on them. Words and
 * Joined, which split and rebuild a line, are tested directly at the end.
 */
#include "app/script/ScriptParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/Report.h"
#include "app/script/ScriptError.h"
#include "scenes/SceneList.h"

namespace Tarnvale::Scripting {
namespace {

using Kind = Command::Kind;
using testing::ElementsAre;

class ScriptParserTest : public testing::Test {
 protected:
  // Scene names are checked during the parse, so the scenes have to be registered first. This runs
  // before each test, so the same scenes are registered many times in one process.
  void SetUp() override { Scenes::RegisterScenes(); }
};

TEST_F(ScriptParserTest, SetUpHasItsDefaultsAndTakesEveryValue) {
  // The scene line gives the script a command but no set-up value, so what follows are the
  // defaults.
  const Script bare = ScriptParser::Parse("scene ControllerDemo\n");
  EXPECT_EQ(bare.setUp.screenWidth, 1920);
  EXPECT_EQ(bare.setUp.screenHeight, 1080);
  EXPECT_EQ(bare.setUp.language, "en");
  EXPECT_TRUE(bare.setUp.store.empty());
  EXPECT_FALSE(bare.setUp.headphones);
  EXPECT_EQ(bare.setUp.volume, 1.0f);
  EXPECT_FALSE(bare.setUp.preview);

  const Script set = ScriptParser::Parse(
      "screen 2340x1080\nlanguage tk\nstore MaxLevel 7\nstore Debt -3\nheadphones in\nvolume 0.25\npreview on\n"
      "scene ControllerDemo\n");
  EXPECT_EQ(set.setUp.screenWidth, 2340);
  EXPECT_EQ(set.setUp.screenHeight, 1080);
  EXPECT_EQ(set.setUp.language, "tk");
  // The map sorts by key, so Debt comes before MaxLevel although the script gives them the other
  // way round.
  EXPECT_EQ(set.setUp.store, (std::map<std::string, std::int32_t>{{"Debt", -3}, {"MaxLevel", 7}}));
  EXPECT_TRUE(set.setUp.headphones);
  // 0.25 has an exact binary form, so comparing floats for equality is sound here.
  EXPECT_EQ(set.setUp.volume, 0.25f);
  EXPECT_TRUE(set.setUp.preview);
  ASSERT_EQ(set.commands.size(), 1u);
  EXPECT_EQ(set.commands[0].line, 8);
}

TEST_F(ScriptParserTest, CommandsKeepTheirLineTheirValuesAndTheirInputText) {
  const Script script = ScriptParser::Parse(
      "# a comment line\n"
      "\n"
      "scene ControllerDemo   # the demo\n"
      "  wait   0.5\n"
      "press HomeButton\n"
      "release\n"
      "tap \"Popup Canvas\"\n"
      "hold HomeButton 1.1\n"
      "drag HomeButton \"Say \\\"hi\\\" \\\\ #1\"\n"
      "key back\n"
      "headphones in\n"
      "volume 0.3\n"
      "wait VolumeChange\n"
      "wait signal 05\n"
      "wait scene SplashScene\n"
      "wait sound click\n"
      "wait popup VolumePopupPanel\n"
      "wait popup VolumePopupPanel closed\n");
  const auto& c = script.commands;
  ASSERT_EQ(c.size(), 16u);
  EXPECT_EQ(c[0].kind, Kind::Scene);
  EXPECT_EQ(c[0].line, 3);
  // The source keeps the trailing comment and the inner spaces, because error messages quote it.
  EXPECT_EQ(c[0].source, "scene ControllerDemo   # the demo");
  EXPECT_THAT(c[0].names, ElementsAre("ControllerDemo"));
  EXPECT_EQ(c[1].kind, Kind::WaitSeconds);
  EXPECT_EQ(c[1].seconds, 0.5);
  EXPECT_EQ(c[2].kind, Kind::Press);
  // The input text is what the report writes when the command runs. Waits and scene lines are not
  // input.
  EXPECT_EQ(c[2].input, "press HomeButton");
  EXPECT_EQ(c[3].kind, Kind::Release);
  EXPECT_EQ(c[4].kind, Kind::Tap);
  EXPECT_THAT(c[4].names, ElementsAre("Popup Canvas"));
  EXPECT_EQ(c[4].input, "tap \"Popup Canvas\"");
  EXPECT_EQ(c[5].kind, Kind::Hold);
  // Seconds are held as a double: 1.1 read through a float would come out as about 1.10000002 and
  // fail this comparison.
  EXPECT_EQ(c[5].seconds, 1.1);
  EXPECT_EQ(c[6].kind, Kind::Drag);
  EXPECT_THAT(c[6].names, ElementsAre("HomeButton", "Say \"hi\" \\ #1"));
  // The input text has the quotes and escapes again, so it can be read back as a command.
  EXPECT_EQ(c[6].input, "drag HomeButton \"Say \\\"hi\\\" \\\\ #1\"");
  EXPECT_EQ(c[7].kind, Kind::KeyBack);
  EXPECT_EQ(c[8].kind, Kind::Headphones);
  EXPECT_TRUE(c[8].plugged);
  EXPECT_EQ(c[9].kind, Kind::Volume);
  EXPECT_EQ(c[9].volume, 0.3f);

  struct Wait {
    std::string key, description;
  };
  const std::vector<Wait> waits{
      {Report::EventKey("VolumeChange"), "event \"VolumeChange\""},
      {Report::SignalKey("05"), "signal \"05\""},
      {Report::SceneKey("SplashScene"), "scene \"SplashScene\""},
      {Report::SoundKey("click"), "sound \"click\""},
      {Report::PopupKey("VolumePopupPanel", true), "popup \"VolumePopupPanel\" to open"},
      {Report::PopupKey("VolumePopupPanel", false), "popup \"VolumePopupPanel\" to close"},
  };
  // The waits start at index 10, after the ten other commands. The description is the text that a
  // wait that runs out puts in its error.
  for (std::size_t i = 0; i < waits.size(); ++i) {
    const Command& wait = c[10 + i];
    EXPECT_EQ(wait.kind, Kind::WaitFor) << i;
    EXPECT_EQ(wait.awaited.key, waits[i].key) << i;
    EXPECT_EQ(wait.awaited.description, waits[i].description) << i;
  }
}

TEST_F(ScriptParserTest, HeadphonesAndVolumeAreSetUpBeforeTheFirstSceneAndInputAfterIt) {
  const Script script =
      ScriptParser::Parse("headphones in\nvolume 0.5\nscene ControllerDemo\nheadphones out\nvolume 0\n");
  EXPECT_TRUE(script.setUp.headphones);
  EXPECT_EQ(script.setUp.volume, 0.5f);
  // Only the scene line and the two lines after it are commands; the first two lines went into
  // setUp.
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[1].kind, Kind::Headphones);
  EXPECT_FALSE(script.commands[1].plugged);
  EXPECT_EQ(script.commands[2].kind, Kind::Volume);
  EXPECT_EQ(script.commands[2].volume, 0.0f);
}

TEST_F(ScriptParserTest, ABadLineStopsTheParseNamingItsNumberAndText) {
  struct Case {
    std::string script;
    int line;
    std::string problem;
  };
  // Put in front of a bad line, this makes the bad line number 2 and allows commands that need a
  // scene.
  const std::string scene = "scene ControllerDemo\n";
  // The set-up cases need no scene line, as the parse stops at the bad line before a missing scene
  // could matter. The numbers sit just past their limits: 2147483648 is one above the largest
  // 32-bit value, 86401 one second above a day, and signal codes 00 and 31 lie either side of 01
  // to 30. "nan" is there because it is a number to many parsers, yet lies in no range. Repeated
  // settings are reported at the second line and name the first.
  const Case cases[] = {
      {scene + "jump HomeButton", 2, "unknown command \"jump\""},
      {scene + "Tap HomeButton", 2, "unknown command \"Tap\""},
      {"press HomeButton\n" + scene, 1, "\"press\" needs a scene: put a scene line before it"},
      {"wait 1\n" + scene, 1, "\"wait\" needs a scene: put a scene line before it"},
      {scene + "screen 800x600", 2, "\"screen\" is a set-up command: it must come before the first scene line"},
      {scene + "language it", 2, "\"language\" is a set-up command: it must come before the first scene line"},
      {scene + "store MaxLevel 3", 2, "\"store\" is a set-up command: it must come before the first scene line"},
      {scene + "preview on", 2, "\"preview\" is a set-up command: it must come before the first scene line"},
      {"screen 800x600\nscreen 800x600\n" + scene, 2, "\"screen\" is given twice (first on line 1)"},
      {"store A 1\n# again\nstore A 2\n", 3, "the store key \"A\" is given twice (first on line 1)"},
      {"scene Nowhere", 1, "there is no scene called \"Nowhere\""},
      {"scene", 1, "expected \"scene NAME\""},
      {"scene ControllerDemo PopupDemo", 1, "expected \"scene NAME\""},
      {scene + "press", 2, "expected \"press NAME\""},
      {scene + "tap A B", 2, "expected \"tap NAME\""},
      {scene + "release HomeButton", 2, "expected \"release\""},
      {scene + "hold HomeButton", 2, "expected \"hold NAME SECONDS\""},
      {scene + "hold HomeButton long", 2, "bad time \"long\": expected seconds from 0 to 86400"},
      {scene + "drag HomeButton", 2, "expected \"drag NAME NAME\""},
      {scene + "key escape", 2, "unknown key \"escape\": expected \"back\""},
      {scene + "tap \"Popup Canvas", 2, "a quote is not closed"},
      {"screen 1920", 1, "bad screen size \"1920\": expected WIDTHxHEIGHT in pixels, each from 1 to 16384"},
      {"screen 0x1080", 1, "bad screen size \"0x1080\": expected WIDTHxHEIGHT in pixels, each from 1 to 16384"},
      {"screen 1920x-5", 1, "bad screen size \"1920x-5\": expected WIDTHxHEIGHT in pixels, each from 1 to 16384"},
      {"screen 1920x1080x2", 1,
       "bad screen size \"1920x1080x2\": expected WIDTHxHEIGHT in pixels, each from 1 to 16384"},
      {"screen 20000x1080", 1, "bad screen size \"20000x1080\": expected WIDTHxHEIGHT in pixels, each from 1 to 16384"},
      {"language tr", 1, "unknown language \"tr\": expected one of en it de fr es pt nl pl tk"},
      {"store MaxLevel", 1, "expected \"store KEY VALUE\""},
      {"store MaxLevel 1.5", 1, "bad store value \"1.5\": expected a whole number from -2147483648 to 2147483647"},
      {"store MaxLevel 2147483648", 1,
       "bad store value \"2147483648\": expected a whole number from -2147483648 to 2147483647"},
      {"headphones yes", 1, "expected \"in\" or \"out\", not \"yes\""},
      {"preview 1", 1, "expected \"on\" or \"off\", not \"1\""},
      {"volume 1.5", 1, "bad volume \"1.5\": expected a number from 0 to 1"},
      {"volume -0.1", 1, "bad volume \"-0.1\": expected a number from 0 to 1"},
      {"volume loud", 1, "bad volume \"loud\": expected a number from 0 to 1"},
      {"volume nan", 1, "bad volume \"nan\": expected a number from 0 to 1"},
      {scene + "volume 2", 2, "bad volume \"2\": expected a number from 0 to 1"},
      {scene + "headphones", 2, "expected \"headphones in|out\""},
      {scene + "wait", 2,
       "expected wait SECONDS, wait EVENT, wait signal CODE, wait scene NAME, wait sound NAME or "
       "wait popup NAME [open|closed]"},
      {scene + "wait -1", 2, "bad time \"-1\": expected seconds from 0 to 86400"},
      {scene + "wait 1s", 2, "bad time \"1s\": expected seconds from 0 to 86400"},
      {scene + "wait 86401", 2, "bad time \"86401\": expected seconds from 0 to 86400"},
      {scene + "wait LevelWon", 2, "no milestone is called \"LevelWon\""},
      {scene + "wait signal 5", 2, "bad signal code \"5\": expected two digits from 01 to 30"},
      {scene + "wait signal 31", 2, "bad signal code \"31\": expected two digits from 01 to 30"},
      {scene + "wait signal 00", 2, "bad signal code \"00\": expected two digits from 01 to 30"},
      {scene + "wait signal", 2, "expected \"wait signal CODE\""},
      {scene + "wait scene Nowhere", 2, "there is no scene called \"Nowhere\""},
      {scene + "wait popup", 2, "expected \"wait popup NAME [open|closed]\""},
      {scene + "wait popup VolumePopupPanel shut", 2, "expected \"open\" or \"closed\", not \"shut\""},
  };
  for (const Case& c : cases) {
    // Names the script in any failure below, as all cases share the same checks.
    SCOPED_TRACE(c.script);
    try {
      ScriptParser::Parse(c.script);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.Line(), c.line);
      // One side is a std::string, so this compares the text and not the pointers.
      EXPECT_EQ(e.what(), c.problem);
      EXPECT_EQ(e.ExitCode(), ScriptError::BAD_SCRIPT);
    }
  }
}

TEST_F(ScriptParserTest, TheMessageNamesTheFileTheLineAndItsText) {
  try {
    ScriptParser::Parse("scene ControllerDemo\n\n  volume 7   # too loud\n");
    FAIL() << "no error";
  } catch (const ScriptError& e) {
    // The source loses its own indentation and Describe puts two spaces in front. The result
    // happens to look like the line in the script, whose indentation is also two spaces.
    EXPECT_EQ(e.Describe("loud.txt"),
              "loud.txt:3: bad volume \"7\": expected a number from 0 to 1\n  volume 7   # too loud\n");
  }
}

TEST_F(ScriptParserTest, WordsSplitOnSpacesKeepQuotedNamesAndStopAtComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"tap\tHomeButton\r", {"tap", "HomeButton"}},
      {"tap HomeButton#comment", {"tap", "HomeButton"}},
      {"tap \"Popup Canvas\" # and a comment", {"tap", "Popup Canvas"}},
      {"tap \"a # b\"", {"tap", "a # b"}},
      {"tap \"\"", {"tap", ""}},
      {R"(tap "a\"b\\c\d")", {"tap", "a\"b\\c\\d"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScriptParser::Words(c.line), c.words) << c.line;
  // Joined quotes what needs it, and reads back the same.
  for (const Case& c : cases) EXPECT_EQ(ScriptParser::Words(ScriptParser::Joined(c.words)), c.words) << c.line;
  // Quotes are added only where needed; the round trip above would also pass if every word were
  // quoted.
  EXPECT_EQ(ScriptParser::Joined({"tap", "HomeButton"}), "tap HomeButton");
}

}  // namespace
}  // namespace Tarnvale::Scripting
