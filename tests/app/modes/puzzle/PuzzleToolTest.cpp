// Runs the puzzle tool as a child process and reads what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {

// What one run of the tool left behind. An exitCode of -1 stands for a shell that did not exit
// normally, so it matches none of the codes the tests expect: 0 for a run, 1 for a run that
// failed, 2 for refused input.
struct Result {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error
};

// Gives the whole file as text. A file that cannot be opened gives an empty string and no error,
// which RunTool relies on when standard output went elsewhere.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// `environment`: assignments put before the command; `output`: where standard output
// goes, a file of the run's own when empty.
Result RunTool(const std::string& arguments, const std::string& input = "", const std::string& environment = "",
               const std::string& output = "") {
  TestSupport::TempDir dir;
  // The stream is a temporary, closed at the end of this statement, so the input is on disk before
  // the shell opens it. Binary mode keeps the test's bytes as they are.
  std::ofstream(dir / "in", std::ios::binary) << input;
  const std::string out = output.empty() ? (dir / "out").string() : output;
  // The shell splits `arguments`, so a caller puts single quotes around a value that holds spaces.
  // Standard input is always redirected, so a tool that reads it meets the end of the file instead
  // of waiting for a terminal.
  const std::string command = environment + " '" + TARNVALE_PUZZLE_TOOL + "' " + arguments + " < '" +
                              (dir / "in").string() + "' > '" + out + "' 2> '" + (dir / "err").string() + "'";
  const int status = std::system(command.c_str());
  Result result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // This reads the run's own file even when `output` names another target: the file then does not
  // exist and `lines` stays empty. A final newline adds no empty line, so "a\nb\n" gives two
  // entries.
  std::istringstream lines(Slurp(dir / "out"));
  for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
  result.errors = Slurp(dir / "err");
  return result;
}

// Compares the text of the line, not parsed JSON, so the order of the keys and the spacing are
// held fixed too.
TEST(PuzzleToolTest, TheFirstLevelsPathEndsOnTheGoal) {
  const Result r = RunTool("--level 1 --program Up,Up,Left,Up");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines, (std::vector<std::string>{
                         R"({"level":1,"state":"SequenceEnded","tile":15,"facing":"NorthEast","damage":0,"life":0,)"
                         R"("fireCount":0,"burning":{}})"}));
  EXPECT_EQ(r.errors, "");
}

TEST(PuzzleToolTest, TheTraceGivesEachBlocksStartInVirtualSeconds) {
  const Result r = RunTool("--level 1 --program 'Up, Up, Left, Up' --trace");
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  const auto line = nlohmann::json::parse(r.lines[0]);
  // Moves take 1.3 s with their fire step and damage check, turns 0.8 s.
  const std::vector<double> starts{0, 1.3, 2.6, 3.4};
  // The starts add up what came before: two moves reach 2.6, the turn adds 0.8 and the last block
  // begins at 3.4. Its own length does not show.
  ASSERT_EQ(line["trace"].size(), starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    EXPECT_EQ(line["trace"][i]["index"], i);
    EXPECT_NEAR(line["trace"][i]["time"].get<double>(), starts[i], 1e-9);
  }
}

TEST(PuzzleToolTest, FireSpreadsAndTheLifeEnds) {
  // Level 6: into the burning forest 14 and around on it; the fourth hit comes after the
  // third turn (to NorthEast) and the rest never runs.
  const Result r = RunTool("--level 6 --program Up,Left,Up,Right,Up,Right,Up,Left,Right,Left,Right,Left");
  // A lost level is still a run that worked, so the exit code is 0; the loss shows in `state`.
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines, (std::vector<std::string>{
                         R"({"level":6,"state":"LifeEnded","tile":14,"facing":"NorthEast","damage":4,"life":4,)"
                         R"("fireCount":1,"burning":{"14":"Full"}})"}));
  // Level 20 after two turns: the fire has spread once; keys in increasing order.
  const Result spread = RunTool("--level 20 --program Left,Right");
  ASSERT_EQ(spread.lines.size(), 1u);
  // Searched as text because parsing would lose the order: the keys go by number, with 9 before
  // 14, where string order would put "14" first. The eight entries match the fireCount of 8, and
  // the closing braces show that nothing follows `burning`.
  EXPECT_NE(spread.lines[0].find(R"("fireCount":8,"burning":{"9":"Half","14":"Full","24":"Half","27":"Half",)"
                                 R"("29":"Full","31":"Full","33":"Full","35":"Half"}})"),
            std::string::npos)
      << spread.lines[0];
}

// A number such as 25 is played here, in contrast to --solve, which refuses 21. `level` repeats
// the number that was asked for, so it has to be erased from both results before the rest can be
// compared.
TEST(PuzzleToolTest, OtherLevelNumbersTakeTheFallbackLevel) {
  const Result fallback = RunTool("--level 0 --program Left,AirAttack");
  const Result other = RunTool("--level 25 --program Left,AirAttack");
  ASSERT_EQ(fallback.lines.size(), 1u);
  ASSERT_EQ(other.lines.size(), 1u);
  auto a = nlohmann::json::parse(fallback.lines[0]);
  auto b = nlohmann::json::parse(other.lines[0]);
  EXPECT_EQ(a["level"], 0);
  EXPECT_EQ(b["level"], 25);
  EXPECT_EQ(a["tile"], 6);
  a.erase("level");
  b.erase("level");
  EXPECT_EQ(a, b);
}

TEST(PuzzleToolTest, BatchRunsEveryLineOnAFreshLevel) {
  // Eleven blocks, of which the fourth hit stops the program after the tenth. The short program
  // between the two equal ones ends unhurt: damage carried over would show in its life, or make
  // the third line differ from the first.
  const std::string hurt = "Up,Left,Up,Right,Up,Right,Up,Left,Right,Left,Right";
  const Result r = RunTool("--level 6 --batch", hurt + "\nUp\n" + hurt + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0], r.lines[2]) << "nothing of one run is left for the next";
  EXPECT_EQ(nlohmann::json::parse(r.lines[0])["life"], 4);
  EXPECT_EQ(nlohmann::json::parse(r.lines[1])["life"], 0);
  EXPECT_EQ(nlohmann::json::parse(r.lines[1])["tile"], 6);
}

// What --solve prints runs as it says: on level 6 seven blocks put out the fire without a
// burn, one fewer than three stars allow; level 1 has no stars and ends on its goal.
TEST(PuzzleToolTest, SolvePrintsAShortestWinningProgram) {
  const Result fire = RunTool("--solve --level 6");
  ASSERT_EQ(fire.exitCode, 0) << fire.errors;
  ASSERT_EQ(fire.lines.size(), 1u);
  const auto solved = nlohmann::json::parse(fire.lines[0]);
  EXPECT_EQ(solved["level"], 6);
  EXPECT_EQ(solved["blocks"], 7);
  EXPECT_EQ(solved["stars"], 3);
  EXPECT_EQ(solved["life"], 0);
  EXPECT_EQ(solved["minimumNumberOfStep"], 8);
  EXPECT_GT(solved["states"].get<int>(), 0);
  const std::string program = solved["program"];
  // Blocks are joined by commas, so six commas make seven blocks. The program itself is not
  // compared, which leaves room for another winner of the same length; the run below proves that
  // it wins.
  EXPECT_EQ(std::count(program.begin(), program.end(), ',') + 1, 7) << program;
  const Result run = RunTool("--level 6 --program " + program);
  ASSERT_EQ(run.lines.size(), 1u) << run.errors;
  const auto field = nlohmann::json::parse(run.lines[0]);
  EXPECT_EQ(field["state"], "SequenceEnded");
  EXPECT_EQ(field["fireCount"], 0);
  EXPECT_EQ(field["life"], 0);

  const Result goal = RunTool("--solve --level 1");
  ASSERT_EQ(goal.exitCode, 0) << goal.errors;
  ASSERT_EQ(goal.lines.size(), 1u);
  const auto path = nlohmann::json::parse(goal.lines[0]);
  EXPECT_EQ(path["program"], "Up,Up,Left,Up");
  EXPECT_EQ(path["stars"], 0);
  EXPECT_FALSE(path.contains("minimumNumberOfStep"));
}

// Refused input exits with 2 and prints nothing on standard output. Two batch cases put a good
// program on the first line, and its result must not appear either. `problem` is a part of the
// message, not the whole.
TEST(PuzzleToolTest, BadProgramsAndArgumentsRunNothing) {
  struct Case {
    std::string arguments, input, problem;
  };
  const std::string seventeen = "Up,Up,Up,Up,Up,Up,Up,Up,Up,Up,Up,Up,Up,Up,Up,Up,Left";
  const Case cases[] = {
      {"--level 1 --program Up,Jump", "", "unknown block <Jump>"},
      {"--level 1 --program up", "", "unknown block <up>"},
      {"--level 1 --program ''", "", "the program is empty"},
      {"--level 1 --program Up,,Left", "", "a block name is missing"},
      {"--level 1 --program " + seventeen, "", "the program has 17 blocks; a program holds at most 16"},
      {"--level 1 --batch", "Up,Up\nUp,Fly\n", "line 2: unknown block <Fly>"},
      {"--level 1 --batch", "Up\n\nUp\n", "line 2: the program is empty"},
      {"--level 1 --batch", "", "no program on standard input"},
      {"--program Up", "", "--level is missing"},
      {"--level one --program Up", "", "the level <one> is not a number"},
      {"--level 1", "", "give either --program or --batch"},
      {"--level 1 --program Up --fast", "", "unknown argument <--fast>"},
      {"--level 1 --level 2 --program Up", "", "--level is given more than once"},
      {"--level 1 --program Up --program Left", "", "--program is given more than once"},
      {"--level 1 --batch --batch", "Up\n", "--batch is given more than once"},
      {"--level 1 --program Up --trace --trace", "", "--trace is given more than once"},
      {"--solve --level 21", "", "there is no level 21 to solve: the levels are 1 to 20, and 0 the fallback level"},
      {"--solve --level -1", "", "there is no level -1 to solve"},
      {"--solve", "", "--level is missing"},
      {"--solve --level 6 --program Up", "", "--solve takes --level alone"},
      {"--solve --level 6 --batch", "Up\n", "--solve takes --level alone"},
      {"--solve --level 6 --trace", "", "--solve takes --level alone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result r = RunTool(c.arguments, c.input);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_NE(r.errors.find(c.problem), std::string::npos) << r.errors;
  }
}

TEST(PuzzleToolTest, HelpGoesToStandardOutput) {
  // The last form has no program, which would be refused by itself; --help is answered first.
  for (const char* arguments : {"--help", "-h", "--level 1 --help"}) {
    SCOPED_TRACE(arguments);
    const Result r = RunTool(arguments);
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines[0].rfind("usage: tarnvale-puzzle", 0), 0u) << r.lines[0];
    EXPECT_EQ(r.errors, "");
  }
}

// Echoed input is cut after 80 bytes, and bytes that are not printable ASCII are shown as
// \xNN, so that a message stays one readable line whatever was typed or piped in.
TEST(PuzzleToolTest, InputEchoedInAMessageIsShortAndPrintable) {
  struct Case {
    std::string arguments, input, problem;
  };
  // The literal is split because a hex escape takes every hex digit that follows, and b, a and d
  // are such digits. The five million bytes are given through standard input, as a command line
  // would not hold them.
  const std::string garbage = std::string(
                                  "\x01"
                                  "bad\x7f\xff") +
                              std::string(5'000'000, 'x');
  // The limit counts bytes of input, not of what is printed: \x01, the three letters, \x7f and
  // \xff make 6, and 74 of the x make 80. The last three bytes are the UTF-8 ellipsis that marks a
  // cut.
  const std::string shownGarbage = "\\x01bad\\x7F\\xFF" + std::string(74, 'x') + "\xE2\x80\xA6";
  // A backslash in the input is doubled, so it cannot be taken for the start of an escape. The 100
  // digits are cut to 80 and marked; exactly 80 letters pass whole, without the mark.
  const Case cases[] = {
      {"--level 1 --batch", "Up\n" + garbage + "\n", "line 2: unknown block <" + shownGarbage + ">"},
      {"--level 1 --program 'Up,Jump\x1b[2J\\'", "", "unknown block <Jump\\x1B[2J\\\\>"},
      {"--level 1 --program Up '--fast\x07'", "", "unknown argument <--fast\\x07>"},
      {"--level '" + std::string(100, '9') + "' --program Up", "",
       "the level <" + std::string(80, '9') + "\xE2\x80\xA6> is not a number"},
      {"--level 1 --program '" + std::string(80, 'U') + "'", "", "unknown block <" + std::string(80, 'U') + ">"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const Result r = RunTool(c.arguments, c.input);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find(c.problem), std::string::npos) << r.errors.substr(0, 400);
    EXPECT_LT(r.errors.size(), 600u);
  }
}

TEST(PuzzleToolTest, AMissingOrDamagedAssetEndsTheRunWithItsMessage) {
  TestSupport::TempDir empty;
  TestSupport::TempDir damaged;
  // Cut off in the middle of an array, so the file is found but does not parse.
  damaged.Write("figures/puzzle/dragon.json", R"({"bones": [)");
  struct Case {
    const char* what;
    std::string assets;
    std::vector<std::string> inMessage;
  };
  // The asset variable takes several folders separated by colons. The damaged one stands first, so
  // its dragon is met before the good one of the source assets, which supply the rest.
  const Case cases[] = {
      {"missing", empty.Path().string(), {"Figure <figures/puzzle/ground-terrain> not found."}},
      {"damaged",
       damaged.Path().string() + ":" + TARNVALE_SOURCE_ASSETS_DIR,
       {"figures/puzzle/dragon", "invalid JSON"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = RunTool("--level 1 --program Up", "", "TARNVALE_ASSETS='" + c.assets + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.errors.rfind("tarnvale-puzzle: ", 0), 0u) << r.errors;
    for (const auto& text : c.inMessage) EXPECT_NE(r.errors.find(text), std::string::npos) << r.errors;
    // An exception that leaves main would end in std::terminate, whose usual notice holds this
    // word; the failure has to be caught and told in the tool's own line.
    EXPECT_EQ(r.errors.find("terminate"), std::string::npos) << r.errors;
  }
}

TEST(PuzzleToolTest, OutputThatCannotBeWrittenFailsTheRun) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  for (const char* arguments : {"--level 1 --program Up,Up,Left,Up", "--help"}) {
    SCOPED_TRACE(arguments);
    // Writes to /dev/full fail as on a full disk. `lines` says nothing here, for the output did
    // not go to the file RunTool reads; the code and the message tell the result.
    const Result r = RunTool(arguments, "", "", "/dev/full");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errors.find("tarnvale-puzzle: cannot write to standard output"), std::string::npos) << r.errors;
  }
}

// --full plays each program through the real scene and adds what its end-of-level popup
// and the store say; the field agrees with the run on the ground alone.
TEST(PuzzleToolTest, AFullRunAddsWhatThePopupAndTheStoreSay) {
  const Result r = RunTool("--level 1 --program Up,Up,Left,Up --full");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.lines, (std::vector<std::string>{
                         R"({"level":1,"state":"SequenceEnded","tile":15,"facing":"NorthEast","damage":0,"life":0,)"
                         R"("fireCount":0,"burning":{},"won":true,"stars":0,"title":"PU11","subtitle":"PU12",)"
                         R"("goals":[],"unlocked":2,"recordedStars":0})"}));

  // Level 12: three stars for eight blocks without a burn; then a lost run, on a store
  // of its own. The trace counts from the press of play.
  const std::string win = "Up,Left,Up,Up,Right,AirAttack,Right,AirAttack";
  const Result b = RunTool("--level 12 --batch --full --trace", win + "\nUp,Up\n");
  ASSERT_EQ(b.exitCode, 0) << b.errors;
  ASSERT_EQ(b.lines.size(), 2u);
  auto won = nlohmann::json::parse(b.lines[0]);
  EXPECT_EQ(won["won"], true);
  EXPECT_EQ(won["stars"], 3);
  EXPECT_EQ(won["title"], "PU11");
  EXPECT_EQ(won["subtitle"], "");
  EXPECT_EQ(won["goals"], nlohmann::json::array({"PU28", "PU29", "PU31"}));
  // The win opens the next level, 12 + 1; the lost run below stays at 12, untouched by the win
  // before it.
  EXPECT_EQ(won["unlocked"], 13);
  EXPECT_EQ(won["recordedStars"], 3);
  ASSERT_EQ(won["trace"].size(), 8u);
  EXPECT_EQ(won["trace"][0]["time"], 0.0);
  const auto lost = nlohmann::json::parse(b.lines[1]);
  EXPECT_EQ(lost["won"], false);
  EXPECT_EQ(lost["title"], "PU13");
  EXPECT_EQ(lost["subtitle"], "PU14");
  EXPECT_EQ(lost["unlocked"], 12);
  EXPECT_EQ(lost["recordedStars"], 0);

  const Result alone = RunTool("--level 12 --program " + win + " --trace");
  ASSERT_EQ(alone.lines.size(), 1u);
  // With the seven keys of the popup and the store gone, the rest has to equal the plain run,
  // trace times included. `won` is not const because of this erasing.
  for (const char* key : {"won", "stars", "title", "subtitle", "goals", "unlocked", "recordedStars"}) won.erase(key);
  EXPECT_EQ(won, nlohmann::json::parse(alone.lines[0]));
}

// What the scene would not take is refused before anything runs: a block the level's
// palette does not offer, on the guided first level a block its guide does not ask
// for, and there a program that stops before the guided blocks, for play stays off.
TEST(PuzzleToolTest, AFullRunRefusesWhatTheSceneWouldNotTake) {
  struct Case {
    std::string arguments, input, problem;
  };
  // In the batch case the first line is fine and still prints nothing, for one refused line stops
  // the whole batch. Blocks are counted from 1.
  const Case cases[] = {
      {"--level 3 --program Up,AirAttack --full", "",
       "block 2 <AirAttack> is refused: the palette of level 3 has no air attack"},
      {"--level 1 --program Up,Left --full", "", "block 2 <Left> is refused: the guided level 1 asks for <Up> there"},
      {"--level 1 --program Up,Up,Left,Up,Up --full", "",
       "block 5 <Up> is refused: the guided level 1 takes no more blocks"},
      {"--level 1 --program Up,Up --full", "",
       "the guided level 1 plays only once its 4 guided blocks are in the program"},
      {"--level 5 --batch --full", "Up\nUp,AirAttack\n", "line 2: block 2 <AirAttack> is refused"},
      {"--level 6 --program Up --full --full", "", "--full is given more than once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result r = RunTool(c.arguments, c.input);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_NE(r.errors.find(c.problem), std::string::npos) << r.errors;
  }
  EXPECT_EQ(RunTool("--level 3 --program Up,AirAttack").exitCode, 0) << "the ground alone has no palette";
}

}  // namespace
