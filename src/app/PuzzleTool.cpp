// tarnvale-puzzle: runs puzzle programs headless and prints what the field looks like
// after each one, as one JSON line.
//
//   tarnvale-puzzle --level N --program Up,Up,Left,Up [--trace]
//   tarnvale-puzzle --level N --batch [--trace] < programs.txt   (one program a line)
//   tarnvale-puzzle --full ...   (each program through the real scene, PuzzleFullRun.h)
//   tarnvale-puzzle --solve --level N
//
// Each program runs on a fresh level: the level opens and lights its starting fires,
// the program is handed to the ground as the play button does, and the run goes on
// until its last block or the end of the dragon's life. The tool runs the field's rules
// alone, not the scene, and works out the times the scene would take from their steps;
// it still reads the field's figures, which time the air attack. Block names are Up, Down, Left,
// Right and AirAttack. With --trace every block that started is listed with its index
// and its start in virtual seconds since the program was handed over. A bad program
// (unknown block, empty, more than 16 blocks) or a bad argument, a repeated option among
// them, is reported on standard error with exit code 2, and nothing runs. A missing or
// damaged asset, or results that cannot be written out, end the tool with exit code 1.
// --help prints the usage on standard output.
//
// --solve searches the level's rules for a shortest winning program (three stars
// preferred where the level gives them) and prints it as one JSON line, with the number
// of blocks, the stars it earns and the states the search looked at; levels are 1 to
// 20 and 0, the fallback. A level that no program of up to 16 blocks wins is reported on
// standard error with exit code 3.
#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PuzzleFullRun.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/model/PuzzleSearch.h"
#include "scenes/PuzzleProgramRunner.h"
#include "shell/Util.h"

namespace {
using Tarnvale::PuzzleMode::PuzzleActionType;
using Runner = Tarnvale::Scenes::PuzzleProgramRunner;
using Tarnvale::Util;
using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::PuzzleSearch;

constexpr int FAILED = 1;
constexpr int BAD_USAGE = 2;
constexpr int NOT_WINNABLE = 3;
// The messages of the runtime can quote a damaged file; they get more room than the
// echo of an argument, but no more than a screenful.
constexpr std::size_t kFailureLimit = 1000;

const char* const kUsage =
    "usage: tarnvale-puzzle --level N (--program Up,Up,Left,Up | --batch) [--trace] [--full]\n"
    "       tarnvale-puzzle --solve --level N\n"
    "blocks: Up, Down, Left, Right, AirAttack (at most 16)\n";

const char* const kHelp =
    "Runs puzzle programs on a fresh level each and prints the field afterwards, one JSON\n"
    "line a program.\n"
    "  --level N      the puzzle level\n"
    "  --program P    one program, block names separated by commas\n"
    "  --batch        one program a line from standard input\n"
    "  --trace        list the start of every block in virtual seconds\n"
    "  --full         run each program through the real scene, the blocks dragged into the\n"
    "                 program and play pressed, and add what the end-of-level popup and the\n"
    "                 store say; a block the level's palette or guide refuses is exit code 2\n"
    "  --solve        print a shortest winning program of the level instead (three stars\n"
    "                 first), its blocks, stars and the states searched; N is 1 to 20, or\n"
    "                 0 for the fallback level\n"
    "  --help         this text\n"
    "Exit codes: 0 done, 1 an asset or the output failed, 2 a bad argument or program,\n"
    "3 no program of up to 16 blocks wins the level (--solve).\n";

int Fail(const std::string& problem) {
  std::cerr << "tarnvale-puzzle: " << problem << "\n" << kUsage;
  return BAD_USAGE;
}

// Lines still in the buffer are written only by the flush, so only then can their loss
// (a full disk, a closed pipe) show.
int FlushOutput() {
  if (std::cout.flush()) return 0;
  std::cerr << "tarnvale-puzzle: cannot write to standard output\n";
  return FAILED;
}

std::string Describe(const Runner::Outcome& outcome, bool trace) {
  nlohmann::ordered_json line;
  line["level"] = outcome.level;
  line["state"] = Util::EnumName(outcome.state);
  line["tile"] = outcome.tile;
  line["facing"] = Util::EnumName(outcome.facing);
  line["damage"] = outcome.damage;
  line["life"] = outcome.life;
  line["fireCount"] = outcome.fireCount;
  line["burning"] = nlohmann::ordered_json::object();
  for (auto [tile, state] : outcome.burning) line["burning"][std::to_string(tile)] = Util::EnumName(state);
  if (trace) {
    line["trace"] = nlohmann::ordered_json::array();
    for (const auto& step : outcome.trace) line["trace"].push_back({{"index", step.index}, {"time", step.seconds}});
  }
  return line.dump();
}

struct Options {
  std::optional<int> level;
  std::optional<std::string> program;
  bool batch = false;
  bool trace = false;
  bool full = false;
  bool solve = false;
  bool help = false;
};

std::optional<std::string> ReadOptions(int argc, char** argv, Options& options) {
  std::set<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return std::nullopt;
    }
    const bool known = arg == "--trace" || arg == "--batch" || arg == "--full" || arg == "--solve" ||
                       arg == "--level" || arg == "--program";
    if (!known) return "unknown argument <" + Runner::Shown(arg) + ">";
    // Of two values the last would win unseen: a slip in a script, refused.
    if (!given.insert(arg).second) return arg + " is given more than once";
    if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--full") {
      options.full = true;
    } else if (arg == "--solve") {
      options.solve = true;
    } else if (arg == "--batch") {
      options.batch = true;
    } else {
      if (i + 1 >= argc) return arg + " needs a value";
      const std::string value = argv[++i];
      if (arg == "--program") {
        options.program = value;
        continue;
      }
      int level = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
      if (error != std::errc() || end != value.data() + value.size())
        return "the level <" + Runner::Shown(value) + "> is not a number";
      options.level = level;
    }
  }
  if (!options.level) return "--level is missing";
  if (options.solve) {
    if (options.batch || options.program || options.trace || options.full) return "--solve takes --level alone";
    if (*options.level < 0 || *options.level > GameInfo::LAST_LEVEL)
      return "there is no level " + std::to_string(*options.level) + " to solve: the levels are 1 to " +
             std::to_string(GameInfo::LAST_LEVEL) + ", and 0 the fallback level";
    return std::nullopt;
  }
  if (options.batch == options.program.has_value()) return "give either --program or --batch";
  return std::nullopt;
}

std::string Joined(const PuzzleSearch::Program& program) {
  std::string text;
  for (PuzzleActionType block : program) text += (text.empty() ? "" : ",") + std::string(Util::EnumName(block));
  return text;
}

int Solve(int level) {
  PuzzleSearch search(level);
  const auto program = search.ShortestWin();
  if (!program) {
    std::cerr << "tarnvale-puzzle: no program of up to " << PuzzleSearch::ACTION_MAX << " blocks wins level " << level
              << " (" << search.StatesVisited() << " states searched)\n";
    return NOT_WINNABLE;
  }
  const PuzzleSearch::Verdict verdict = search.Judge(*program);
  nlohmann::ordered_json line;
  line["level"] = level;
  line["program"] = Joined(*program);
  line["blocks"] = program->size();
  line["stars"] = verdict.stars;
  line["life"] = verdict.hits;
  if (search.MinimumNumberOfStep()) line["minimumNumberOfStep"] = *search.MinimumNumberOfStep();
  line["states"] = search.StatesVisited();
  std::cout << line.dump() << "\n";
  return FlushOutput();
}

int Run(int argc, char** argv) {
  Options options;
  if (auto problem = ReadOptions(argc, argv, options)) return Fail(*problem);
  if (options.help) {
    std::cout << kUsage << kHelp;
    return FlushOutput();
  }
  if (options.solve) return Solve(*options.level);

  std::vector<std::vector<PuzzleActionType>> programs;
  if (options.program) {
    programs.emplace_back();
    if (auto problem = Runner::Parse(*options.program, programs.back())) return Fail(*problem);
  } else {
    // Every line is checked before the first one runs.
    std::string text;
    for (int number = 1; std::getline(std::cin, text); ++number) {
      programs.emplace_back();
      if (auto problem = Runner::Parse(text, programs.back()))
        return Fail("line " + std::to_string(number) + ": " + *problem);
    }
    if (programs.empty()) return Fail("no program on standard input");
  }

  if (options.full) {
    const int code = Tarnvale::RunFullPrograms(*options.level, programs, options.trace, std::cout, std::cerr);
    return code != 0 ? code : FlushOutput();
  }
  Runner runner;
  for (const auto& program : programs) {
    std::cout << Describe(runner.RunModel(*options.level, program), options.trace) << "\n";
    if (!std::cout) break;  // a full disk: the rest would go nowhere too
  }
  return FlushOutput();
}
}  // namespace

int main(int argc, char** argv) {
  // Whatever the runtime throws (a missing or damaged asset, say) ends the tool with its
  // message rather than with an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "tarnvale-puzzle: " << Runner::Shown(e.what(), kFailureLimit) << "\n";
  } catch (...) {
    std::cerr << "tarnvale-puzzle: failed for an unknown reason\n";
  }
  return FAILED;
}
