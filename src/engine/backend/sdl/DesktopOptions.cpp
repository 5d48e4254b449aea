/*
 * Turns command-line arguments into plain option values and builds the matching help text. Parse
 * walks the list once, reads a value after '=' or from the next argument, and tries the built-in
 * names before the app's own options. Numbers are checked before they are stored, and the first
 * mistake ends the walk with one message. A repeated built-in option overwrites the earlier one,
 * except for taps, which add up.
 */
#include "engine/backend/sdl/DesktopOptions.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Engine::Sdl {
namespace {

constexpr int kLargestSide = 16384;

// The whole text must be a number: an empty text, "12a", " 12", "+12" and a value too large for
// int all give nothing, since from_chars skips no spaces and takes no plus sign.
std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// "2340x1080" (an upper-case X too).
bool ParseSize(const std::string& text, int& width, int& height) {
  // The first x splits the text, so "1x2x3" leaves "2x3" as the height, which ParseInt refuses; an
  // empty side, as in "x720", fails too.
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  const auto w = ParseInt(std::string_view(text).substr(0, x));
  const auto h = ParseInt(std::string_view(text).substr(x + 1));
  // Each side may be 1 to 16384. The outputs are written only after this check, so a refused size
  // leaves the caller's values alone.
  if (!w || !h || *w <= 0 || *h <= 0 || *w > kLargestSide || *h > kLargestSide) return false;
  width = *w;
  height = *h;
  return true;
}

std::optional<double> ParseSeconds(const std::string& text) {
  std::istringstream in(text);
  double value = 0;
  // eof() holds only if the number ran to the end of the text: "1.5" passes, "1.5s" and "1.5 " do
  // not.
  if (!(in >> value) || !in.eof() || !std::isfinite(value) || value < 0 ||
      value > DesktopOptions::kLongestScreenshotDelay)
    return std::nullopt;
  return value;
}

// One line of the option list: the option and its value in a column of their own.
std::string HelpLine(const std::string& option, const std::string& help) {
  constexpr std::size_t kColumn = 20;
  std::string line = "  " + option;
  // "--size WxH" has 10 characters and gets 10 spaces; an option of 20 or more still gets two, so
  // it stays apart from its help.
  line.append(option.size() < kColumn ? kColumn - option.size() : 2, ' ');
  return line + help + "\n";
}

// The pointer leads into the given vector and is good only while that vector is unchanged. Of two
// options with one name, the first wins.
const AppOption* FindOption(const std::vector<AppOption>& options, const std::string& name) {
  for (const AppOption& option : options)
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace

DesktopOptions::Result DesktopOptions::Parse(const std::vector<std::string>& args,
                                             const std::vector<AppOption>& appOptions) {
  Result result;
  DesktopOptions& o = result.options;
  // The returned result keeps what was read before the mistake, so a caller has to look at the
  // error before using the options.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options with a value take it from the next argument or after '='.
    std::string name = arg;
    std::optional<std::string> value;
    // Only the first '=' splits: "--scene=a=b" gives the value "a=b". Nothing after '=' still
    // counts as a value, an empty one. An argument with a single dash stays whole.
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    // Moving i on here makes the loop skip the value. The next argument is taken whatever it looks
    // like, so "--scene --help" names a scene "--help".
    auto takeValue = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto flag = [&](bool& target) {
      if (value) return false;
      target = true;
      return true;
    };

    if (name == "--help" || name == "-h") {
      if (!flag(o.help)) return fail(name + " takes no value");
    } else if (name == "--fullscreen") {
      if (!flag(o.fullscreen)) return fail(name + " takes no value");
    } else if (name == "--offscreen") {
      if (!flag(o.offscreen)) return fail(name + " takes no value");
    } else if (name == "--preview") {
      if (!flag(o.preview)) return fail(name + " takes no value");
    } else if (name == "--development") {
      if (!flag(o.development)) return fail(name + " takes no value");
    } else if (name == "--size") {
      const auto v = takeValue();
      if (!v) return fail("--size needs a value such as 1280x720");
      if (!ParseSize(*v, o.width, o.height))
        return fail("--size " + *v + ": expected WIDTHxHEIGHT in pixels, such as 2340x1080");
      o.sizeGiven = true;
    } else if (name == "--scene") {
      const auto v = takeValue();
      if (!v || v->empty()) return fail("--scene needs the name of a scene");
      o.scene = *v;
    } else if (name == "--screenshot") {
      const auto v = takeValue();
      if (!v || v->empty()) return fail("--screenshot needs a file name");
      o.screenshot = *v;
    } else if (name == "--after") {
      const auto v = takeValue();
      if (!v) return fail("--after needs a number of seconds");
      const auto seconds = ParseSeconds(*v);
      // The limit is written out here and in HelpText, so both texts have to change along with
      // kLongestScreenshotDelay.
      if (!seconds) return fail("--after " + *v + ": expected a number of seconds from 0 to 86400");
      o.screenshotAfter = *seconds;
    } else if (name == "--tap") {
      const auto v = takeValue();
      if (!v || v->empty()) return fail("--tap needs the name of an object");
      o.taps.push_back(*v);
    } else if (name == "--hold") {
      const auto v = takeValue();
      if (!v || v->empty()) return fail("--hold needs the name of an object");
      o.hold = *v;
    } else if (const AppOption* option = FindOption(appOptions, name)) {
      std::string given;
      if (option->valueName.empty()) {
        if (value) return fail(name + " takes no value");
      } else {
        const auto v = takeValue();
        if (!v) return fail(name + " needs " + option->valueName);
        given = *v;
      }
      // apply gets the options as read up to here, and an empty text if the option takes no value.
      // A text it returns ends the parse as the error.
      if (auto wrong = option->apply(given, o)) return fail(std::move(*wrong));
    } else {
      return fail("unknown option " + arg);
    }
  }
  return result;
}

DesktopOptions::Result DesktopOptions::Parse(int argc, const char* const* argv,
                                             const std::vector<AppOption>& appOptions) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args, appOptions);
}

std::string DesktopOptions::HelpText(const std::string& program, const AppSettings& app) {
  auto line = [&](const std::string& option, const std::string& backendWords) {
    // The key is the option up to its first space: "--size WxH" is looked up as "--size". Without
    // a space the whole text is the key.
    const auto words = app.optionHelp.find(option.substr(0, option.find(' ')));
    return HelpLine(option, words != app.optionHelp.end() ? words->second : backendWords);
  };
  std::string text = "Usage: " + program + " [options]\n\n";
  if (!app.about.empty()) text += app.about + "\n";
  text += "Options:\n";
  text += line("--size WxH", "window size in pixels, e.g. 2340x1080 (default: the last run's, else 1280x720)");
  text += line("--fullscreen", "fill the screen");
  text += line("--scene NAME", "start the scene NAME");
  for (const AppOption& option : app.options)
    text += HelpLine(option.valueName.empty() ? option.name : option.name + " " + option.valueName, option.help);
  text += line("--preview", "preview run: the app runs as in an editor, not as on a device");
  text += line("--development", "development run: diagnostic lines in the log");
  text += line("--offscreen", "run without a display and a sound card (draws into memory)");
  text += line("--screenshot FILE", "write the screen to the PNG file FILE, then quit");
  text += line("--after SECONDS", "when to take the screenshot (default 1, at most 86400)");
  text += line("--tap NAME", "tap the object NAME once it can be pressed (again for the next)");
  text += line("--hold NAME", "then press the object NAME and keep it pressed; --after counts from the press");
  text += line("--help", "show this help");
  return text;
}

}  // namespace Engine::Sdl
