// Runs the script tool as a child process: its exit codes, where its messages go, and
// the example script.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/PngHeader.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// One finished run. exitCode stays at -1 when the shell did not exit normally, a value that
// matches none of the codes the tests expect.
struct Result {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error
};

// Returns the whole file, line ends included. One that cannot be opened gives an empty string, so
// a lost capture looks the same as a silent tool.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The scripts a test writes and the two captured streams share one folder. RunTool overwrites
// "out" and "err" on each call, so no script may take either name, and the output of an earlier
// run survives only in its Result.
class ScriptToolTest : public testing::Test {
 protected:
  // `arguments` go to the tool as they stand (quote them yourself).
  Result RunTool(const std::string& arguments) const {
    // The shell behind system() does the redirecting, which is also why arguments such as "- <
    // 'piped.txt'" can feed standard input. Paths stand in single quotes: they may hold spaces,
    // but no single quote.
    const std::string command = "'" + std::string(TARNVALE_SCRIPT_TOOL) + "' " + arguments + " > '" +
                                (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    Result result;
    // system() returns a wait status and not the exit code: on Linux an exit with 2 arrives as
    // 512, so it has to go through WEXITSTATUS.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(Slurp(dir / "out"));
    // getline drops the newline, and a newline at the very end adds no empty entry, so
    // lines.back() is the last line the tool printed.
    for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
    result.errors = Slurp(dir / "err");
    return result;
  }

  // Writes the script and returns its quoted path, ready for `arguments`. The file exists as soon
  // as the call returns, so a table of cases has its scripts on disk before the first run.
  std::string Script(const std::string& name, const std::string& text) const {
    return "'" + dir.Write(name, text).string() + "'";
  }

  TestSupport::TempDir dir;
};

TEST_F(ScriptToolTest, TheExampleScriptRunsToItsEnd) {
  const Result r = RunTool(std::string("'") + TARNVALE_EXAMPLE_SCRIPTS + "/controller-demo.txt'");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  ASSERT_FALSE(r.lines.empty());
  // Compared as text, so key order and spacing count here; the last line is parsed first, and
  // there they don't.
  EXPECT_EQ(r.lines.front(), R"({"frame":0,"scene":"ControllerDemo"})");
  const auto end = nlohmann::json::parse(r.lines.back());
  EXPECT_EQ(end["end"], true);
  EXPECT_EQ(end["store"], nlohmann::json::parse(R"({"MaxLevel":3})"));
  // Every line is one JSON object with its frame, in frame order.
  int frame = 0;
  for (const std::string& line : r.lines) {
    const auto json = nlohmann::json::parse(line);
    ASSERT_TRUE(json.is_object()) << line;
    // Several lines may share a frame; only a step backwards fails.
    ASSERT_GE(json["frame"].get<int>(), frame) << line;
    frame = json["frame"].get<int>();
  }
  EXPECT_THAT(r.lines, testing::Contains(HasSubstr(R"("scene":"SplashScene")")));
}

TEST_F(ScriptToolTest, TheSequenceModeExampleSendsItsProgramAndStopsIt) {
  const Result r = RunTool(std::string("'") + TARNVALE_EXAMPLE_SCRIPTS + "/sequence-mode.txt'");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  std::vector<std::string> signals;
  for (const std::string& line : r.lines) {
    const auto json = nlohmann::json::parse(line);
    // Lines without a signal are skipped and the order is kept, so a missing, extra or swapped
    // signal fails the comparison below.
    if (json.contains("signal")) signals.push_back(json["signal"]);
  }
  EXPECT_THAT(signals, testing::ElementsAre("30", "23", "25", "28", "10", "06", "24", "05"));
  ASSERT_FALSE(r.lines.empty());
  EXPECT_THAT(r.lines.back(), HasSubstr(R"("end":true)"));
}

// The picture is drawn at the script's screen size once the script has run to its
// end; one that cannot be written fails the run, after the report.
TEST_F(ScriptToolTest, AScreenshotShowsWhereTheScriptEnded) {
  // Both runs use this script, so the target path is the only difference between them.
  const std::string script = Script("shot.txt", "screen 640x480\nscene ControllerDemo\nwait 0.5\n");
  const auto shot = dir / "shot.png";
  Result r = RunTool("--screenshot '" + shot.string() + "' " + script);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  const Engine::PngHeader header = Engine::PngHeader::Read(Slurp(shot), "shot.png");
  EXPECT_EQ(header.width, 640);
  EXPECT_EQ(header.height, 480);

  // Nothing creates this folder. Exit code 1 keeps a failed picture apart from bad usage or a bad
  // script (2) and from an event that did not come (3).
  r = RunTool("--screenshot '" + (dir / "no-such-folder" / "shot.png").string() + "' " + script);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.errors, HasSubstr("no-such-folder"));
  ASSERT_FALSE(r.lines.empty());
  EXPECT_THAT(r.lines.back(), HasSubstr(R"("end":true)"));
}

TEST_F(ScriptToolTest, ExitCodesAndMessages) {
  struct Case {
    std::string arguments;
    int exitCode;
    std::string errors;  // what standard error starts with
  };
  // Script faults start with the file and a line counted from 1: `jump` is the third line of
  // bad.txt, hence ":3:". Piped scripts have no file name and report "<standard input>" instead.
  const Case cases[] = {
      {"--help", 0, ""},
      {"", 2, "tarnvale-script: no script given\nusage: tarnvale-script [--screenshot PNG] FILE\n"},
      {"--screenshot", 2, "tarnvale-script: --screenshot needs a file\n"},
      {"--screenshot '" + (dir / "a.png").string() + "'", 2, "tarnvale-script: no script given\n"},
      {Script("a.txt", "") + " " + Script("b.txt", ""), 2, "tarnvale-script: give one script\n"},
      {"--fast", 2, "tarnvale-script: unknown option --fast\n"},
      {"'" + (dir / "missing.txt").string() + "'", 2,
       "tarnvale-script: cannot read the script " + (dir / "missing.txt").string() + "\n"},
      {"'" + dir.Path().string() + "'", 2, "tarnvale-script: cannot read the script " + dir.Path().string() + "\n"},
      {Script("bad.txt", "scene ControllerDemo\nwait 1\njump\n"), 2,
       (dir / "bad.txt").string() + ":3: unknown command \"jump\"\n  jump\n"},
      {Script("name.txt", "scene ControllerDemo\ntap ActionUpp\n"), 2,
       (dir / "name.txt").string() + ":2: no active object is named \"ActionUpp\"\n  tap ActionUpp\n"},
      {Script("late.txt", "scene ControllerDemo\nwait VolumeChange\n"), 3,
       (dir / "late.txt").string() + ":2: waited 60 s for event \"VolumeChange\", which did not come\n"},
      {Script("good.txt", "scene ControllerDemo\nwait 0.5\n"), 0, ""},
      {"- < " + Script("piped.txt", "scene ControllerDemo\nwait 0.5\n"), 0, ""},
      {"- < " + Script("bad-piped.txt", "scene ControllerDemo\njump\n"), 2,
       "<standard input>:2: unknown command \"jump\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result r = RunTool(c.arguments);
    EXPECT_EQ(r.exitCode, c.exitCode);
    // Only the start is pinned, so the usage or the faulty line may follow the message. An empty
    // string starts every text, which is why the rows with exit code 0 need the stricter check
    // below.
    EXPECT_THAT(r.errors, StartsWith(c.errors));
    if (c.exitCode == 0) {
      EXPECT_EQ(r.errors, "");
    }
  }
}

TEST_F(ScriptToolTest, HelpListsTheCommandsOnStandardOutput) {
  const Result r = RunTool("--help");
  ASSERT_EQ(r.exitCode, 0);
  std::string all;
  // Puts back the newlines that getline took away, so that the expected first line can end in one.
  for (const std::string& line : r.lines) all += line + "\n";
  EXPECT_THAT(all, StartsWith("usage: tarnvale-script [--screenshot PNG] FILE\n"));
  for (const char* word : {"screen WxH", "store KEY VALUE", "wait EVENT", "hold NAME SECONDS", "drag NAME NAME",
                           "key back", "--screenshot PNG", "Exit codes"})
    EXPECT_THAT(all, HasSubstr(word));
}

TEST_F(ScriptToolTest, AStoppedRunHasPrintedWhatItReached) {
  // Half a second brings the script to frame 30, at 60 frames a second, where the popup opens. The
  // bad `tap` comes a second later and must not cost the lines already printed.
  const Result r = RunTool(Script("stop.txt", "scene ControllerDemo\nwait 0.5\nheadphones in\nwait 1\ntap Nope\n"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_THAT(r.lines, testing::Contains(R"({"frame":30,"popup":"HeadphonesPopupPanel","open":true})"));
  ASSERT_FALSE(r.lines.empty());
  // The missing end line is how a reader of the output tells a stopped run from a finished one.
  EXPECT_THAT(r.lines.back(), testing::Not(HasSubstr("\"end\"")));
}

}  // namespace
