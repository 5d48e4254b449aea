// tarnvale-script: runs a scene of the app headless from a script of pointer and device
// input, on a virtual 60 Hz clock with no display or sound card, and prints what
// happened as one JSON object a line (see README.md, "Scripted runs").
//
//   tarnvale-script [--screenshot PNG] FILE
//
// FILE "-" reads the script from standard input.
//
// With --screenshot, the screen as the script left it is drawn by the desktop app's
// offscreen software renderer, at the script's screen size, into the PNG file.
//
// Exit codes: 0 the script ran to its end, 1 an exception escaped the run, the report
// could not be written or the picture not drawn or written, 2 a bad script or argument
// or a file that cannot be read, 3 a wait that timed out. Messages go to standard
// error.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/ScriptRunner.h"
#include "engine/backend/sdl/SceneSnapshot.h"

namespace {

constexpr int FAILED = 1;
constexpr int BAD_USAGE = 2;

const char* const kUsage = "usage: tarnvale-script [--screenshot PNG] FILE\n";

const char* const kHelp =
    "Runs a scene headless from the script FILE (one command a line, # starts a comment;\n"
    "- reads it from standard input) and prints what happened, one JSON object a line.\n"
    "Set-up, before the first scene line:\n"
    "  screen WxH | language PREFIX | store KEY VALUE | headphones in|out | volume V | preview on|off\n"
    "Commands:\n"
    "  scene NAME | wait SECONDS | wait EVENT | wait signal CODE | wait scene NAME\n"
    "  wait sound NAME | wait popup NAME [open|closed]\n"
    "  press NAME | release | tap NAME | hold NAME SECONDS | drag NAME NAME | key back\n"
    "  headphones in|out | volume V\n"
    "Options:\n"
    "  --screenshot PNG   once the script has run to its end, draw the screen as the\n"
    "                     desktop app would into the file PNG\n"
    "Exit codes: 0 done, 1 the run failed, 2 a bad script or argument, 3 a wait timed out.\n";

int Usage(const std::string& problem) {
  std::cerr << "tarnvale-script: " << problem << "\n" << kUsage;
  return BAD_USAGE;
}

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage << kHelp;
    return std::cout.flush() ? 0 : FAILED;
  }
  std::string screenshot;
  if (!args.empty() && args[0] == "--screenshot") {
    if (args.size() < 2 || args[1].empty()) return Usage("--screenshot needs a file");
    screenshot = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 1) return Usage(args.empty() ? "no script given" : "give one script");
  const std::string file = args[0];
  if (file.size() > 1 && file[0] == '-') return Usage("unknown option " + file);

  std::stringstream text;
  const bool fromInput = file == "-";
  if (fromInput) {
    text << std::cin.rdbuf();
    if (std::cin.bad()) {
      std::cerr << "tarnvale-script: cannot read the script from standard input\n";
      return BAD_USAGE;
    }
  } else {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    // A folder opens like a file and reads as nothing.
    const bool folder = std::filesystem::is_directory(file, error);
    if (in && !folder) text << in.rdbuf();
    if (!in || in.bad() || folder) {
      std::cerr << "tarnvale-script: cannot read the script " << file << "\n";
      return BAD_USAGE;
    }
  }

  bool written = true;
  std::function<void()> atEnd;
  if (!screenshot.empty()) atEnd = [&screenshot] { Engine::Sdl::SceneSnapshot::SavePng(screenshot); };
  const auto outcome = Tarnvale::Scripting::RunScript(
      text.str(), fromInput ? "<standard input>" : file,
      [&](const std::string& line) {
        std::cout << line << '\n';
        written = written && std::cout.good();
      },
      atEnd);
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
