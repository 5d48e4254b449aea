/*
 * Turns script text into a Script in one pass: each line is split into words and then goes into
 * the set-up or onto the end of the command list. One Parser object carries state from line to
 * line, since the first scene line divides set-up from commands. A check that fails throws with
 * the current line's number and text, so the caller gets a whole Script or an exception. The
 * runner later looks up the names and counts the awaited keys that are stored here.
 */
#include "app/script/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "app/script/Milestones.h"
#include "app/script/Report.h"
#include "app/script/ScriptError.h"
#include "app/script/ScriptLanguages.h"
#include "engine/core/CharConv.h"
#include "engine/core/Scene.h"
#include "engine/storage/Store.h"

namespace Tarnvale::Scripting {
namespace {

using Kind = Command::Kind;
using Words = std::vector<std::string>;

// The highest code that `wait signal` accepts. The message in Wait spells the range out as text,
// so the two change together.
constexpr int kSignalCount = 30;

// '\r' counts as space, so a file with CRLF line ends reads like one with LF. '\n' is absent
// because Run has already split on it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trimmed(std::string_view line) {
  std::size_t begin = 0, end = line.size();
  while (begin < end && IsSpace(line[begin])) ++begin;
  while (end > begin && IsSpace(line[end - 1])) --end;
  return std::string(line.substr(begin, end - begin));
}

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }

// The whole text must be the number: for "12x" the end pointer stops at the x and the result is
// none.
template <class T>
std::optional<T> Number(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = Engine::CharConv::FromChars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  // A NaN would slip through the callers' range checks, because both `< 0` and `> max` are false
  // for it.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Parses one line after another, keeping what the lines before have settled: whether a
// scene has come, and which set-up commands and store keys have been given.
class Parser {
 public:
  Script Run(std::string_view text) {
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
      const std::size_t newline = text.find('\n', pos);
      const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
      ++number;
      Line(number, text.substr(pos, end - pos));
      if (newline == std::string_view::npos) break;
      pos = newline + 1;
    }
    // Moves the member out, so a Parser is good for one Run.
    return std::move(script_);
  }

 private:
  // The number and text are stored before any check, because Fail takes them from the members.
  void Line(int number, std::string_view raw) {
    line_ = number;
    source_ = Trimmed(raw);
    Words words;
    // The splitter knows no line number, so its exception is turned into a ScriptError here.
    try {
      words = ScriptParser::Words(raw);
    } catch (const std::invalid_argument& e) {
      Fail(e.what());
    }
    if (words.empty()) return;
    const std::string& name = words[0];
    const Words values(words.begin() + 1, words.end());
    // `headphones` and `volume` have two roles: set-up before the first scene, commands after it.
    // The other set-up names still go to SetUpLine after a scene, which refuses them with a
    // message of its own.
    if (IsSetUp(name) && !(sceneSeen_ && (name == "headphones" || name == "volume"))) {
      SetUpLine(name, values);
      return;
    }
    Command command;
    command.line = number;
    // The source keeps the line as written, for messages; the input is rebuilt from the words.
    // `tap   Play # go` keeps its comment in the source but has the input `tap Play`.
    command.source = source_;
    command.input = ScriptParser::Joined(words);
    // RunLine goes first, so an unknown name is reported as such and not as a command that lacks a
    // scene.
    if (!RunLine(name, values, command)) Fail("unknown command " + Quoted(name));
    if (command.kind != Kind::Scene && !sceneSeen_) Fail(Quoted(name) + " needs a scene: put a scene line before it");
    if (command.kind == Kind::Scene) sceneSeen_ = true;
    script_.commands.push_back(std::move(command));
  }

  static bool IsSetUp(const std::string& name) {
    static const std::set<std::string> names{"screen", "language", "store", "headphones", "volume", "preview"};
    return names.contains(name);
  }

  // `store` may come many times with different keys, so it returns before the check that allows
  // the other names once.
  void SetUpLine(const std::string& name, const Words& values) {
    if (sceneSeen_) Fail(Quoted(name) + " is a set-up command: it must come before the first scene line");
    SetUp& setUp = script_.setUp;
    if (name == "store") {
      Expect(values, 2, "store KEY VALUE");
      const std::string& key = values[0];
      if (key.size() > Engine::Store::kMaxKeyLength)
        Fail("the store key has " + std::to_string(key.size()) + " bytes; a key may have at most " +
             std::to_string(Engine::Store::kMaxKeyLength));
      const auto value = Number<std::int32_t>(values[1]);
      if (!value)
        Fail("bad store value " + Quoted(values[1]) + ": expected a whole number from -2147483648 to 2147483647");
      // try_emplace leaves an existing entry alone, so the message can name the line where the key
      // was first given.
      if (const auto [it, fresh] = storeKeys_.try_emplace(key, line_); !fresh)
        Fail("the store key " + Quoted(key) + " is given twice (first on line " + std::to_string(it->second) + ")");
      setUp.store[key] = *value;
      return;
    }
    if (const auto [it, fresh] = setUpLines_.try_emplace(name, line_); !fresh)
      Fail(Quoted(name) + " is given twice (first on line " + std::to_string(it->second) + ")");
    if (name == "screen") {
      Expect(values, 1, "screen WIDTHxHEIGHT");
      ScreenSize(values[0]);
    } else if (name == "language") {
      Expect(values, 1, "language PREFIX");
      // The lookup only tests the prefix; the set-up keeps the text, and the runner translates it
      // again when it applies it.
      if (!LanguageOfPrefix(values[0]))
        Fail("unknown language " + Quoted(values[0]) + ": expected one of " + LanguagePrefixes());
      setUp.language = values[0];
    } else if (name == "headphones") {
      Expect(values, 1, "headphones in|out");
      setUp.headphones = InOrOut(values[0]);
    } else if (name == "volume") {
      Expect(values, 1, "volume V");
      setUp.volume = Volume(values[0]);
    } else {
      Expect(values, 1, "preview on|off");
      setUp.preview = Choice(values[0], "on", "off");
    }
  }

  // False for a name that is no command.
  bool RunLine(const std::string& name, const Words& values, Command& command) {
    if (name == "scene") {
      Expect(values, 1, "scene NAME");
      if (!Engine::Scenes::IsRegistered(values[0])) Fail("there is no scene called " + Quoted(values[0]));
      command.kind = Kind::Scene;
      command.names = values;
    } else if (name == "wait") {
      Wait(values, command);
    } else if (name == "press" || name == "tap") {
      Expect(values, 1, name + " NAME");
      command.kind = name == "press" ? Kind::Press : Kind::Tap;
      command.names = values;
    } else if (name == "release") {
      Expect(values, 0, "release");
      command.kind = Kind::Release;
    } else if (name == "hold") {
      Expect(values, 2, "hold NAME SECONDS");
      command.kind = Kind::Hold;
      // Only the object goes into names: the runner looks up each entry there as an object, so the
      // seconds must stay out.
      command.names = {values[0]};
      command.seconds = Seconds(values[1]);
    } else if (name == "drag") {
      Expect(values, 2, "drag NAME NAME");
      command.kind = Kind::Drag;
      command.names = values;
    } else if (name == "key") {
      Expect(values, 1, "key back");
      if (values[0] != "back") Fail("unknown key " + Quoted(values[0]) + ": expected \"back\"");
      command.kind = Kind::KeyBack;
    } else if (name == "headphones") {
      Expect(values, 1, "headphones in|out");
      command.kind = Kind::Headphones;
      command.plugged = InOrOut(values[0]);
    } else if (name == "volume") {
      Expect(values, 1, "volume V");
      command.kind = Kind::Volume;
      command.volume = Volume(values[0]);
    } else {
      return false;
    }
    return true;
  }

  // The first word decides: a keyword, then a number, then a milestone. The awaited key must be
  // the one the report counts its lines under, hence the Report helpers.
  void Wait(const Words& values, Command& command) {
    constexpr const char* kUsage =
        "wait SECONDS, wait EVENT, wait signal CODE, wait scene NAME, wait sound NAME or "
        "wait popup NAME [open|closed]";
    if (values.empty()) Fail(std::string("expected ") + kUsage);
    const std::string& what = values[0];
    command.kind = Kind::WaitFor;
    if (what == "signal" || what == "scene" || what == "sound") {
      Expect(values, 2, "wait " + what + (what == "signal" ? " CODE" : " NAME"));
      const std::string& name = values[1];
      if (what == "signal") {
        const auto code = Number<int>(name);
        // The length is checked too, because the key is built from the text and not from the
        // number: "07" passes, "7" and "007" fail.
        if (name.size() != 2 || !code || *code < 1 || *code > kSignalCount)
          Fail("bad signal code " + Quoted(name) + ": expected two digits from 01 to 30");
        command.awaited = {Report::SignalKey(name), "signal " + Quoted(name)};
      } else if (what == "scene") {
        if (!Engine::Scenes::IsRegistered(name)) Fail("there is no scene called " + Quoted(name));
        command.awaited = {Report::SceneKey(name), "scene " + Quoted(name)};
      } else {
        // Sound and popup names are taken as given; one that never turns up ends the run at the
        // wait's time limit.
        command.awaited = {Report::SoundKey(name), "sound " + Quoted(name)};
      }
      return;
    }
    if (what == "popup") {
      if (values.size() != 2 && values.size() != 3) Fail("expected \"wait popup NAME [open|closed]\"");
      // Without a third word the wait is for opening, and the short circuit keeps values[2] from
      // being read.
      const bool open = values.size() == 2 || Choice(values[2], "open", "closed");
      command.awaited = {Report::PopupKey(values[1], open),
                         "popup " + Quoted(values[1]) + (open ? " to open" : " to close")};
      return;
    }
    if (values.size() != 1) Fail(std::string("expected ") + kUsage);
    const char first = what[0];
    // The first character alone marks a number, so "5x" is reported as a bad time and not as an
    // unknown milestone.
    if ((first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.') {
      command.kind = Kind::WaitSeconds;
      command.seconds = Seconds(what);
      return;
    }
    if (!Milestones::Has(what)) Fail("no milestone is called " + Quoted(what));
    command.awaited = {Report::EventKey(what), "event " + Quoted(what)};
  }

  // Splits at the first x: "1920x1080" gives 1920 and 1080, while "1x2x3" leaves "2x3", which is
  // no number. Without an x both sides stay empty and fail the same check.
  void ScreenSize(const std::string& text) {
    const std::size_t x = text.find('x');
    std::optional<int> width, height;
    if (x != std::string::npos) {
      width = Number<int>(text.substr(0, x));
      height = Number<int>(text.substr(x + 1));
    }
    const auto fits = [](const std::optional<int>& side) {
      return side && *side >= 1 && *side <= ScriptParser::MAX_SCREEN_SIDE;
    };
    if (!fits(width) || !fits(height))
      Fail("bad screen size " + Quoted(text) + ": expected WIDTHxHEIGHT in pixels, each from 1 to " +
           std::to_string(ScriptParser::MAX_SCREEN_SIDE));
    script_.setUp.screenWidth = *width;
    script_.setUp.screenHeight = *height;
  }

  float Volume(const std::string& text) {
    const auto volume = Number<double>(text);
    if (!volume || *volume < 0 || *volume > 1) Fail("bad volume " + Quoted(text) + ": expected a number from 0 to 1");
    return static_cast<float>(*volume);
  }

  // Zero is allowed. The message spells out the value of MAX_SECONDS, so it changes with the
  // constant.
  double Seconds(const std::string& text) {
    const auto seconds = Number<double>(text);
    if (!seconds || *seconds < 0 || *seconds > ScriptParser::MAX_SECONDS)
      Fail("bad time " + Quoted(text) + ": expected seconds from 0 to 86400");
    return *seconds;
  }

  bool InOrOut(const std::string& text) { return Choice(text, "in", "out"); }

  // True for `yes`, false for `no`.
  bool Choice(const std::string& text, const char* yes, const char* no) {
    if (text == yes) return true;
    if (text == no) return false;
    Fail("expected " + Quoted(yes) + " or " + Quoted(no) + ", not " + Quoted(text));
  }

  // Has to run before values are indexed, as it is what guarantees that they exist.
  void Expect(const Words& values, std::size_t count, const std::string& usage) {
    if (values.size() != count) Fail("expected " + Quoted(usage));
  }

  // Never returning is what lets callers dereference an optional right after a failed check, and
  // lets Choice end without a return.
  [[noreturn]] void Fail(const std::string& problem) const { throw ScriptError(line_, source_, problem); }

  Script script_;
  int line_ = 0;
  std::string source_;
  bool sceneSeen_ = false;
  // The line each set-up command was first given on; `store` is tracked by key in the map below.
  std::map<std::string, int> setUpLines_;
  std::map<std::string, int> storeKeys_;
};

// An empty word would vanish without quotes. The characters tested are the ones Words treats
// specially somewhere in a line.
bool NeedsQuotes(const std::string& word) {
  if (word.empty()) return true;
  for (char c : word)
    if (IsSpace(c) || c == '#' || c == '"' || c == '\\') return true;
  return false;
}

}  // namespace

Script ScriptParser::Parse(std::string_view text) { return Parser().Run(text); }

// A closing quote ends the word even with no space after it: `"a"b` gives a and b. A quote inside
// a bare word is an ordinary character, but a `#` there starts the comment: `a#b` gives a.
std::vector<std::string> ScriptParser::Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsSpace(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Only these two pairs are escapes; before any other character the backslash stays in the
        // word.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
          continue;
        }
        word += c;
      }
      if (!closed) throw std::invalid_argument("a quote is not closed");
    } else {
      while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string ScriptParser::Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    // An empty line means the first word: even an empty word adds its two quotes, so later words
    // get their space.
    if (!line.empty()) line += ' ';
    if (!NeedsQuotes(word)) {
      line += word;
      continue;
    }
    line += '"';
    for (char c : word) {
      if (c == '"' || c == '\\') line += '\\';
      line += c;
    }
    line += '"';
  }
  return line;
}

}  // namespace Tarnvale::Scripting
