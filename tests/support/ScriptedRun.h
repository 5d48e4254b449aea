// A scripted run of the app's scenes (Tarnvale::Scripting::RunScript) for scenario
// tests, with its report read back line by line.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script/ScriptRunner.h"

namespace TestSupport {

// The report of a run, line by line.
class ScriptedRun {
 public:
  explicit ScriptedRun(const std::string& script, const std::string& name = "test.txt") {
    const auto outcome = Tarnvale::Scripting::RunScript(script, name);
    exitCode = outcome.exitCode;
    errors = outcome.errors;
    for (const std::string& line : outcome.report) lines.push_back(nlohmann::json::parse(line));
  }

  // The frame of the `nth` line (from 0) whose `key` has `value` (and whose "arg" is
  // `arg` unless that is null); -1 when there is none.
  int FrameOf(const std::string& key, const nlohmann::json& value, const nlohmann::json& arg = nullptr,
              int nth = 0) const {
    for (const nlohmann::json& line : lines)
      if (line.contains(key) && line[key] == value && (arg.is_null() || line.value("arg", nlohmann::json()) == arg) &&
          nth-- == 0)
        return line["frame"].get<int>();
    return -1;
  }
  int EventFrame(const std::string& event, const nlohmann::json& arg = nullptr, int nth = 0) const {
    return FrameOf("event", event, arg, nth);
  }
  int InputFrame(const std::string& input) const { return FrameOf("input", input); }

  std::vector<std::string> Signals() const {
    std::vector<std::string> codes;
    for (const nlohmann::json& line : lines)
      if (line.contains("signal")) codes.push_back(line["signal"]);
    return codes;
  }
  // The events of one frame, in order, as "ActionUp Fun".
  std::vector<std::string> EventsIn(int frame) const {
    std::vector<std::string> out;
    for (const nlohmann::json& line : lines)
      if (line["frame"] == frame && line.contains("event"))
        out.push_back(line["event"].get<std::string>() + (line.contains("arg") ? " " + line["arg"].dump() : ""));
    return out;
  }

  int exitCode = -1;
  std::string errors;
  std::vector<nlohmann::json> lines;
};

}  // namespace TestSupport
