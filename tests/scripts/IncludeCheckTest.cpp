// Runs the include check on small source trees of its own: every floor reaching one
// floor too high fails with the file, the line and the rule; what the floors allow passes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// An exit code of -1 means the command did not exit normally, which no test here takes for a
// result of the check.
struct Result {
  int exitCode = -1;
  std::string errors;
};

// The tree holds `files` (path under the root, then its contents); the check runs on it.
Result Check(const std::vector<std::pair<std::string, std::string>>& files) {
  // Each call builds its own tree, so no case sees another's files.
  TestSupport::TempDir tree;
  for (const auto& [path, text] : files) tree.Write(path, text);
  // Gives includes of this header a real file to land on in every tree. It includes nothing
  // itself, so it adds no finding.
  tree.Write("src/engine/core/Object.h", "#pragma once\n");
  const auto err = tree / "err";
  // The quotes keep paths with spaces whole. Only the error stream goes to the file; standard
  // output stays with the test's own.
  const std::string command = std::string("'") + TARNVALE_PYTHON + "' '" + TARNVALE_INCLUDE_CHECK + "' '" +
                              tree.Path().string() + "' 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  Result result;
  // std::system returns a wait status and not the exit code: an exit with 1 usually arrives as
  // 256, so it has to be unpacked before it is compared.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  std::stringstream all;
  all << in.rdbuf();
  result.errors = all.str();
  return result;
}

Result CheckOne(const std::string& file, const std::string& include) {
  return Check({{file, "// a file\n" + include + "\n"}});
}

// `include` is the whole source line, so a case can vary the brackets, the spacing or comment it
// out. `rule` is the exact wording expected after the include's name.
struct Case {
  const char* file;
  const char* include;
  const char* rule;  // none: the include is allowed
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of Case. Failures
// then show the file and the include line in place of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.file << ": " << c.include; }

class IncludeCheckTest : public testing::TestWithParam<Case> {};

// Compares the whole error output, not just a part of it: an allowed include must leave it empty,
// and a forbidden one must give one finding and the summary line, with nothing more.
TEST_P(IncludeCheckTest, AnIncludeFromAboveFailsNamingFileLineAndRule) {
  const Case c = GetParam();
  const Result r = CheckOne(c.file, c.include);
  if (!c.rule) {
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    return;
  }
  EXPECT_EQ(r.exitCode, 1);
  // Cuts the path out of the include line. From `#include <input/InputManager.h>` the text after
  // the first bracket is `input/InputManager.h>`, and dropping the last character below leaves the
  // path. The line must therefore end with its closing mark. The message shows the path in double
  // quotes even when the source used angle brackets.
  const std::string name = std::string(c.include).substr(std::string(c.include).find_first_of("\"<") + 1);
  EXPECT_EQ(r.errors, std::string(c.file) + ":2: includes \"" + name.substr(0, name.size() - 1) + "\": " + c.rule +
                          "\ncheck-includes: 1 include(s) break the floors of src/\n");
}

// These texts are matched character for character with the script's output, so a change to its
// wording or to the order of the folders must be made here too.
constexpr const char* kEngine = "the runtime layer (engine/) includes only engine/, and never engine/backend/";
constexpr const char* kShell = "shell/ may include only engine/, shell/";
// Four folders share this floor and may include one another, so one text serves them all.
constexpr const char* kMiddle =
    "signalling/, input/, audio/, ui/ may include only engine/, shell/, signalling/, input/, audio/, ui/";
constexpr const char* kControllers =
    "controllers/ may include only engine/, shell/, signalling/, input/, audio/, ui/, controllers/";
constexpr const char* kModes =
    "modes/, menus/, demo/ may include only engine/, shell/, signalling/, input/, audio/, ui/, controllers/, modes/, "
    "menus/, demo/";
constexpr const char* kScenes =
    "scenes/ may include only engine/, shell/, signalling/, input/, audio/, ui/, controllers/, modes/, menus/, demo/, "
    "scenes/";

// Apart from engine/core/Object.h, the included files are not in the tree, so a forbidden include
// must be caught from its path alone. The table also covers the ways of writing one: angle
// brackets and spaces around the hash still count, while a commented-out include and a standard
// header pass. Scenes may reach engine/backend/, which the runtime layer may not.
INSTANTIATE_TEST_SUITE_P(
    Floors, IncludeCheckTest,
    testing::Values(Case{"src/engine/core/A.cpp", "#include \"engine/core/Object.h\"", nullptr},
                    Case{"src/engine/core/A.cpp", "#include \"shell/Util.h\"", kEngine},
                    Case{"src/engine/audio/A.cpp", "#include \"engine/backend/headless/Loudspeaker.h\"", kEngine},
                    Case{"src/engine/A.cpp", "#include \"scenes/AppScenes.h\"", kEngine},
                    Case{"src/engine/backend/sdl/A.cpp", "#include \"engine/core/Object.h\"", nullptr},
                    Case{"src/engine/backend/sdl/A.cpp", "#include \"shell/Util.h\"",
                         "engine/backend/ may include only engine/"},
                    Case{"src/shell/A.cpp", "#include \"engine/core/Object.h\"", nullptr},
                    Case{"src/shell/A.cpp", "#include \"input/InputManager.h\"", kShell},
                    Case{"src/shell/A.cpp", "#include <input/InputManager.h>", kShell},
                    Case{"src/shell/A.cpp", "  #  include \"signalling/DragonAction.h\"", kShell},
                    Case{"src/shell/A.cpp", "// #include \"input/InputManager.h\"", nullptr},
                    Case{"src/shell/A.cpp", "#include <vector>", nullptr},
                    Case{"src/input/A.cpp", "#include \"ui/FaderScript.h\"", nullptr},
                    Case{"src/audio/A.h", "#include \"signalling/DragonAction.h\"", nullptr},
                    Case{"src/ui/A.h", "#include \"controllers/AbstractGameController.h\"", kMiddle},
                    Case{"src/controllers/A.h", "#include \"signalling/DragonAction.h\"", nullptr},
                    Case{"src/controllers/A.h", "#include \"modes/puzzle/GroundScript.h\"", kControllers},
                    Case{"src/modes/puzzle/A.cpp", "#include \"controllers/AbstractGameController.h\"", nullptr},
                    Case{"src/modes/puzzle/A.cpp", "#include \"menus/LevelMenu.h\"", nullptr},
                    Case{"src/modes/puzzle/A.cpp", "#include \"scenes/PuzzleGroundBuilder.h\"", kModes},
                    Case{"src/menus/A.cpp", "#include \"scenes/SceneBasics.h\"", kModes},
                    Case{"src/demo/A.cpp", "#include \"scenes/SceneBasics.h\"", kModes},
                    Case{"src/scenes/A.cpp", "#include \"demo/GalleryCellScript.h\"", nullptr},
                    Case{"src/scenes/A.cpp", "#include \"engine/backend/headless/Harness.h\"", nullptr},
                    Case{"src/scenes/A.cpp", "#include \"app/Main.h\"", kScenes},
                    Case{"src/app/Main.cpp", "#include \"scenes/AppScenes.h\"", nullptr}));

// The written path alone is not enough in either tree: one begins with `..` and the other names no
// folder, so the check has to resolve them against the including file.
TEST(IncludeCheck, AnIncludeIsJudgedByWhereItLands) {
  // Next to the including file first, as the compiler looks.
  const Result up = Check(
      {{"src/input/InputManager.h", "#pragma once\n"}, {"src/shell/A.cpp", "#include \"../input/InputManager.h\"\n"}});
  // From src/shell/ the path lands in src/input/, a floor above, so the shell rule applies. The
  // message still quotes the path as written.
  EXPECT_EQ(up.exitCode, 1);
  EXPECT_NE(up.errors.find("src/shell/A.cpp:1: includes \"../input/InputManager.h\": " + std::string(kShell)),
            std::string::npos)
      << up.errors;
  // With no folder in its name, the header is found in src/shell/ itself, which shell may include.
  const Result beside = Check({{"src/shell/Local.h", "#pragma once\n"}, {"src/shell/A.cpp", "#include \"Local.h\"\n"}});
  EXPECT_EQ(beside.exitCode, 0) << beside.errors;
}

TEST(IncludeCheck, EveryBrokenIncludeIsListedAndAFolderOnNoFloorFails) {
  const Result r = Check({{"src/shell/A.cpp",
                           "#include \"ui/X.h\"\n#include \"engine/core/Object.h\"\n"
                           "#include \"scenes/Y.h\"\n"},
                          {"src/widgets/W.h", "#pragma once\n"}});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.errors.find("src/shell/A.cpp:1: includes \"ui/X.h\""), std::string::npos) << r.errors;
  EXPECT_NE(r.errors.find("src/shell/A.cpp:3: includes \"scenes/Y.h\""), std::string::npos) << r.errors;
  EXPECT_NE(r.errors.find("src/widgets/W.h:1: src/widgets/ is on no floor"), std::string::npos) << r.errors;
  EXPECT_NE(r.errors.find("check-includes: 3 include(s) break the floors of src/"), std::string::npos) << r.errors;
}

// An exception is a pair of including file and included path, so it lets through neither the rest
// of the file's includes nor the same include elsewhere. Text after a hash is a comment, both on a
// line of its own and behind an entry.
TEST(IncludeCheck, AListedExceptionPassesAndOnlyThatOne) {
  const std::string exceptions =
      "# why it is let through\n"
      "src/engine/audio/Mixer.cpp: engine/backend/headless/Loudspeaker.h\n"
      "src/engine/core/Gone.cpp: shell/Util.h  # no longer there\n";
  // The tree has no Gone.cpp, so the second entry is stale. It stands on the third line of the
  // list, hence the 3 in the note. Because of that note the error output is not empty even though
  // the exit code is 0.
  const Result listed = Check({{"scripts/include-exceptions.txt", exceptions},
                               {"src/engine/audio/Mixer.cpp", "#include \"engine/backend/headless/Loudspeaker.h\"\n"}});
  EXPECT_EQ(listed.exitCode, 0) << listed.errors;
  // An entry no longer needed is named, and does not fail the check.
  EXPECT_NE(
      listed.errors.find("include-exceptions.txt:3: note: src/engine/core/Gone.cpp no longer needs this exception"),
      std::string::npos)
      << listed.errors;

  // The same list, but the file now has a second backend include that is not on it.
  const Result other = Check({{"scripts/include-exceptions.txt", exceptions},
                              {"src/engine/audio/Mixer.cpp",
                               "#include \"engine/backend/headless/Loudspeaker.h\"\n"
                               "#include \"engine/backend/headless/Harness.h\"\n"}});
  EXPECT_EQ(other.exitCode, 1);
  EXPECT_NE(other.errors.find("src/engine/audio/Mixer.cpp:2: includes \"engine/backend/headless/Harness.h\""),
            std::string::npos)
      << other.errors;
  EXPECT_EQ(other.errors.find("Mixer.cpp:1:"), std::string::npos) << other.errors;
}

}  // namespace
