// ScriptError: a script that cannot go on, with the line that stopped it and the exit
// code the tool ends with.
#pragma once

#include <stdexcept>
#include <string>

namespace Tarnvale::Scripting {

class ScriptError : public std::runtime_error {
 public:
  // A line that is not a command, a value out of range, a name nothing has.
  static constexpr int BAD_SCRIPT = 2;
  // A wait for something that did not come in time.
  static constexpr int TIMED_OUT = 3;

  ScriptError(int line, std::string source, const std::string& problem, int exitCode = BAD_SCRIPT)
      : std::runtime_error(problem), line_(line), source_(std::move(source)), exitCode_(exitCode) {}

  int Line() const { return line_; }
  const std::string& Source() const { return source_; }
  int ExitCode() const { return exitCode_; }

  // "FILE:LINE: problem", then the line itself, indented, on a line of its own.
  std::string Describe(const std::string& fileName) const {
    return fileName + ":" + std::to_string(line_) + ": " + what() + "\n  " + source_ + "\n";
  }

 private:
  int line_;
  std::string source_;
  int exitCode_;
};

}  // namespace Tarnvale::Scripting
