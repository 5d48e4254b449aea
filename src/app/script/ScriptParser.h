// ScriptParser: reads the text of a scripted run into its set-up and commands, checking
// every line before anything runs: the commands and their number of values, numbers
// and their ranges, the scene names (against the registered scenes, so register them
// first) and the milestones waited for. The first bad line throws a ScriptError.
//
// One command a line; `#` starts a comment to the end of the line; blank lines are
// skipped. Words are separated by spaces; a name with a space or a `#` in it goes in
// double quotes, inside which \" is a quote and \\ a backslash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/script/Script.h"

namespace Tarnvale::Scripting {

class ScriptParser {
 public:
  static constexpr double MAX_SECONDS = 86400;
  static constexpr int MAX_SCREEN_SIDE = 16384;

  static Script Parse(std::string_view text);

  // The words of one line, comment dropped; throws std::invalid_argument for an
  // unterminated quote.
  static std::vector<std::string> Words(std::string_view line);
  // The words again as one line, quoted where a word needs it.
  static std::string Joined(const std::vector<std::string>& words);
};

}  // namespace Tarnvale::Scripting
