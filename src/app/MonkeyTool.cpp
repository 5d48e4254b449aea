// tarnvale-monkey: drives the whole app headless with random input from a seed and
// checks it after every frame (see README.md, "The monkey").
//
//   tarnvale-monkey --events N --seed S [--verbose]
//
// Exit codes: 0 no check failed, 1 a fault (the report names the seed and the event),
// 2 a bad argument. The report goes to standard output.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/monkey/MonkeyRun.h"

namespace {

constexpr int FAILED = 1;
constexpr int BAD_USAGE = 2;
// A million events run for some minutes in a release build; more is allowed, but the
// count must stay a count.
constexpr std::int64_t kMaxEvents = 1'000'000'000;

const char* const kUsage = "usage: tarnvale-monkey --events N --seed S [--verbose]\n";

const char* const kHelp =
    "Drives the app headless from the main menu with N random events (taps, holds and drags\n"
    "on what the screen shows, taps anywhere, the back key, headphones, volume changes,\n"
    "pauses, restarts) made from the seed S, and checks after every frame: no escaped\n"
    "exception, programs within 6 and 16 blocks with every index in place, the stop \"05\"\n"
    "within 2 s of leaving Free Mode or Sequence Mode, no popup open twice, the progress\n"
    "file equal to the app's store.\n"
    "  --verbose   print every event, and the signals, scenes and quits in between\n"
    "Exit codes: 0 no fault, 1 a fault (seed and event named), 2 a bad argument.\n";

int Usage(const std::string& problem) {
  std::cerr << "tarnvale-monkey: " << problem << "\n" << kUsage;
  return BAD_USAGE;
}

template <class T>
std::optional<T> Number(std::string_view text, T low, T high) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

// A fresh folder of its own for the progress file, removed at the end.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnvale-monkey-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~DataFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

int Run(int argc, char** argv) {
  Tarnvale::Monkey::MonkeyOptions options;
  bool events = false, seed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << kHelp;
      return std::cout.flush() ? 0 : FAILED;
    }
    if (arg == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (arg != "--events" && arg != "--seed") return Usage("unknown option " + arg);
    if (i + 1 >= argc) return Usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--events") {
      const auto n = Number<std::int64_t>(value, 0, kMaxEvents);
      if (!n) return Usage("--events takes a whole number from 0 to " + std::to_string(kMaxEvents) + ", not " + value);
      options.events = *n;
      events = true;
    } else {
      const auto s = Number<std::uint64_t>(value, 0, UINT64_MAX);
      if (!s) return Usage("--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " + value);
      options.seed = *s;
      seed = true;
    }
  }
  if (!events || !seed) return Usage(events ? "no --seed given" : "no --events given");

  DataFolder folder;
  if (folder.Path().empty()) {
    std::cerr << "tarnvale-monkey: cannot make a folder for the progress file: "
              << std::generic_category().message(errno) << "\n";
    return FAILED;
  }
  options.dataFolder = folder.Path();
  const int result = Tarnvale::Monkey::RunMonkey(options, std::cout);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "tarnvale-monkey: the report could not be written\n";
    return FAILED;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "tarnvale-monkey: the run stopped: " << e.what() << "\n";
    return FAILED;
  }
}
