// tarnvale-script: runs a scene of the app headless from a script of pointer and device
// input, on a virtual 60 Hz clock with no display or sound card, and prints what
// happened as one JSON object a line (see README.md, "Scripted runs").
//
//   tarnvale-script FILE
//
// Exit codes: 0 the script ran to its end, 1 an exception escaped the run or the report
// could not be written, 2 a bad script or argument or a file that cannot be read, 3 a
// wait that timed out. Messages go to standard error.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/script/ScriptRunner.h"

namespace {

constexpr int FAILED = 1;
constexpr int BAD_USAGE = 2;

const char* const kUsage = "usage: tarnvale-script FILE\n";

const char* const kHelp =
    "Runs a scene headless from the script FILE (one command a line, # starts a comment)\n"
    "and prints what happened, one JSON object a line.\n"
    "Set-up, before the first scene line:\n"
    "  screen WxH | language PREFIX | store KEY VALUE | headphones in|out | volume V | preview on|off\n"
    "Commands:\n"
    "  scene NAME | wait SECONDS | wait EVENT | wait signal CODE | wait scene NAME\n"
    "  wait sound NAME | wait popup NAME [open|closed]\n"
    "  press NAME | release | tap NAME | hold NAME SECONDS | drag NAME NAME | key back\n"
    "  headphones in|out | volume V\n"
    "Exit codes: 0 done, 1 the run failed, 2 a bad script or argument, 3 a wait timed out.\n";

int Usage(const std::string& problem) {
  std::cerr << "tarnvale-script: " << problem << "\n" << kUsage;
  return BAD_USAGE;
}

int Run(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage << kHelp;
    return std::cout.flush() ? 0 : FAILED;
  }
  if (argc != 2) return Usage(argc < 2 ? "no script given" : "give one script");
  const std::string file = argv[1];
  if (file.size() > 1 && file[0] == '-') return Usage("unknown option " + file);

  std::error_code error;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  // A folder opens like a file and reads as nothing.
  const bool folder = std::filesystem::is_directory(file, error);
  if (in && !folder) text << in.rdbuf();
  if (!in || in.bad() || folder) {
    std::cerr << "tarnvale-script: cannot read the script " << file << "\n";
    return BAD_USAGE;
  }

  bool written = true;
  const auto outcome = Tarnvale::Scripting::RunScript(text.str(), file, [&](const std::string& line) {
    std::cout << line << '\n';
    written = written && std::cout.good();
  });
  std::cerr << outcome.errors;
  if (!std::cout.flush() || !written) {
    std::cerr << "tarnvale-script: cannot write to standard output\n";
    return FAILED;
  }
  return outcome.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "tarnvale-script: " << e.what() << "\n";
    return FAILED;
  }
}
