/*
 * Checks the report of a scripted run: each call on a Report adds one compact JSON line that opens
 * with the current frame number, and NextFrame alone moves that number on. The same calls feed an
 * optional sink and a count per kind and name, which the waits of a script look up by key. The
 * tests compare whole lines as text, so the order of the fields is part of the contract. The last
 * tests cover how a milestone's arguments become the "arg" field, and the table of milestones.
 */
#include "app/script/Report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script/Milestones.h"
#include "signalling/DragonAction.h"

namespace Tarnvale::Scripting {
namespace {

using testing::ElementsAre;

TEST(ReportTest, EachKindOfLineHasItsFieldsAfterTheFrame) {
  std::vector<std::string> sunk;
  // The sink holds a reference to sunk, which is declared first so that it outlives the report.
  Report report([&](const std::string& line) { sunk.push_back(line); });
  report.Scene("ControllerDemo");
  // The count starts at 0, so two steps put the lines up to the log line in frame 2, and the third
  // step puts the end line in frame 3.
  report.NextFrame();
  report.NextFrame();
  report.Input("press ActionUp");
  report.Signal("01");
  report.Sound("click");
  report.Event("HeadphoneStateChange", nlohmann::ordered_json(true));
  report.Event("LoadDone");
  report.Popup("VolumePopupPanel", true);
  report.Popup("VolumePopupPanel", false);
  report.Log("Playing HF: quorlypcm01 (Free Mode Move Forward)");
  report.NextFrame();
  report.End({{"LevelStar1", 3}, {"MaxLevel", -2}});
  EXPECT_THAT(report.Lines(),
              ElementsAre(R"({"frame":0,"scene":"ControllerDemo"})", R"({"frame":2,"input":"press ActionUp"})",
                          R"({"frame":2,"signal":"01"})", R"({"frame":2,"sound":"click"})",
                          R"({"frame":2,"event":"HeadphoneStateChange","arg":true})",
                          R"({"frame":2,"event":"LoadDone"})", R"({"frame":2,"popup":"VolumePopupPanel","open":true})",
                          R"({"frame":2,"popup":"VolumePopupPanel","open":false})",
                          R"j({"frame":2,"log":"Playing HF: quorlypcm01 (Free Mode Move Forward)"})j",
                          R"({"frame":3,"end":true,"store":{"LevelStar1":3,"MaxLevel":-2}})"));
  EXPECT_EQ(sunk, report.Lines());
  EXPECT_EQ(report.Frame(), 3);
}

TEST(ReportTest, AnEmptyStoreIsAnEmptyObject) {
  Report report;
  report.End({});
  EXPECT_THAT(report.Lines(), ElementsAre(R"({"frame":0,"end":true,"store":{}})"));
}

TEST(ReportTest, TextIsEscapedAndBadUtf8IsReplaced) {
  struct Case {
    std::string text, json;
  };
  // The array keeps its embedded nul; its size less one drops only the terminating nul. Building
  // the string from a plain pointer would stop after "nul ".
  const char controls[] = "nul \0 bell \x07 esc \x1b del \x7f";
  // Each json value includes its own quotes, since it is pasted into the expected line as it
  // stands. A lone \xff and a sequence cut off after \xC3 each turn into one U+FFFD, the bytes EF
  // BF BD, while DEL and valid UTF-8 pass through unescaped.
  const Case cases[] = {
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\assets\\Signal", R"("C:\\assets\\Signal")"},
      {"two\nlines\tand a tab\r", R"("two\nlines\tand a tab\r")"},
      {std::string(controls, sizeof controls - 1), R"("nul \u0000 bell \u0007 esc \u001b del )"
                                                   "\x7f\""},
      {"Türkçe ✓", "\"Türkçe ✓\""},
      {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},
      {"cut \xC3", "\"cut \xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) {
    Report report;
    report.Log(c.text);
    report.Sound(c.text);
    ASSERT_EQ(report.Lines().size(), 2u);
    EXPECT_EQ(report.Lines()[0], R"({"frame":0,"log":)" + c.json + "}") << c.text;
    EXPECT_EQ(report.Lines()[1], R"({"frame":0,"sound":)" + c.json + "}") << c.text;
    // And every line is JSON a reader takes back to the text (valid text unchanged).
    EXPECT_TRUE(nlohmann::json::accept(report.Lines()[0])) << c.text;
  }
  Report names;
  names.Popup("A \"quoted\" panel", true);
  names.Event("Back\\slash");
  names.Input("tap \"Popup Canvas\"");
  EXPECT_EQ(nlohmann::json::parse(names.Lines()[0])["popup"], "A \"quoted\" panel");
  EXPECT_EQ(nlohmann::json::parse(names.Lines()[1])["event"], "Back\\slash");
  EXPECT_EQ(nlohmann::json::parse(names.Lines()[2])["input"], "tap \"Popup Canvas\"");
}

TEST(ReportTest, CountsTellTheWaitsHowOftenEachLineCame) {
  Report report;
  report.Event("VolumeChange", nlohmann::ordered_json(0.3));
  // The key is made from the name alone, so an event with an argument and one without add to the
  // same count, here 2.
  report.Event("VolumeChange");
  report.Signal("05");
  report.Popup("IntroPopupPanel", true);
  report.Scene("PopupDemo");
  report.Sound("click");
  // The log text equals the event's name, yet it must not raise the event's count.
  report.Log("VolumeChange");
  report.Input("volume 0.3");
  EXPECT_EQ(report.Count(Report::EventKey("VolumeChange")), 2);
  EXPECT_EQ(report.Count(Report::SignalKey("05")), 1);
  EXPECT_EQ(report.Count(Report::SignalKey("01")), 0);
  EXPECT_EQ(report.Count(Report::PopupKey("IntroPopupPanel", true)), 1);
  // Opening and closing have separate keys, so a wait for a popup to close is not met by its
  // opening.
  EXPECT_EQ(report.Count(Report::PopupKey("IntroPopupPanel", false)), 0);
  EXPECT_EQ(report.Count(Report::SceneKey("PopupDemo")), 1);
  EXPECT_EQ(report.Count(Report::SoundKey("click")), 1);
  // Kinds do not mix: a sound named like a signal's code is no signal.
  report.Sound("05");
  EXPECT_EQ(report.Count(Report::SignalKey("05")), 1);
}

TEST(MilestoneArgTest, ArgumentsThatJsonCanShowBecomeTheArg) {
  // A bool has to stay a JSON bool, as the library does not treat true and 1 as equal.
  EXPECT_EQ(MilestoneArg(true), nlohmann::ordered_json(true));
  EXPECT_EQ(MilestoneArg(3), nlohmann::ordered_json(3));
  EXPECT_EQ(MilestoneArg(std::string("x")), nlohmann::ordered_json("x"));
  EXPECT_EQ(MilestoneArg(std::vector<int>{2, 0}), nlohmann::ordered_json::parse("[2,0]"));
  // A float prints as its shortest text, not as its double widening.
  EXPECT_EQ(MilestoneArg(0.3f)->dump(), "0.3");
  EXPECT_EQ(MilestoneArg(0.6f)->dump(), "0.6");
  // The decimal stays, so a float with a whole value still reads as a float in the report.
  EXPECT_EQ(MilestoneArg(1.0f)->dump(), "1.0");
  // A value of an enumeration with names, by its name.
  EXPECT_EQ(MilestoneArg(DragonAction::ActionType::FlyLow), nlohmann::ordered_json("FlyLow"));
  // No argument, two of them, or an object pointer: the name alone.
  EXPECT_FALSE(MilestoneArg().has_value());
  EXPECT_FALSE(MilestoneArg(1, 2).has_value());
  int object = 0;
  EXPECT_FALSE(MilestoneArg(&object).has_value());
}

TEST(MilestonesTest, TheTableNamesTheHeadsetAndVolumeNews) {
  EXPECT_TRUE(Milestones::Has("HeadphoneStateChange"));
  EXPECT_TRUE(Milestones::Has("VolumeChange"));
  // Names match by exact case.
  EXPECT_FALSE(Milestones::Has("headphonestatechange"));
  EXPECT_FALSE(Milestones::Has(""));
  for (const Milestone& m : Milestones::All()) {
    EXPECT_FALSE(m.name.empty());
    EXPECT_TRUE(m.subscribe) << m.name;
  }
}

}  // namespace
}  // namespace Tarnvale::Scripting
