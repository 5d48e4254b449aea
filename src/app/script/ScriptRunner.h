// ScriptRunner: plays a parsed script on a fresh app on the headless backend, with the
// 60 Hz virtual clock, and writes what happens into a report.
//
// The set-up is applied first (screen, language, the store's entries, headphones,
// volume, the signal player's branch); then the commands run in order. A `scene` loads
// the scene at once, between frames, as the app's own loads do; the pointer commands
// run their frames as the harness's pointer script does (press and release one each,
// tap two, hold the press frame and the frames up to its release, drag twelve); `key
// back` two; `headphones` and `volume` are reports of the device, heard in the frame
// that runs next, and run no frame of their own; waits run frames until they are done.
//
// Frame F of the report is the F-th frame run since the first scene line, from 0. A
// line written during frame F carries F; what a command does between frames (loading a
// scene, a device report, the "input" line of each command) carries the number of the
// frame that runs next. The end line carries the number of frames run.
//
// `wait NAME` (and `wait signal`, `scene`, `sound`, `popup`) counts the lines of that
// kind written since the run began: each wait takes one that no wait before it took,
// running frames until there is one. So a wait for something that already happened
// returns at once, and a second wait for it waits for the next one. Waiting more than
// WAIT_LIMIT_SECONDS of virtual time stops the script with ScriptError::TIMED_OUT.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/Report.h"
#include "app/script/Script.h"

namespace Tarnvale::Scripting {

class ScriptRunner {
 public:
  static constexpr int WAIT_LIMIT_SECONDS = 60;

  explicit ScriptRunner(Report& report);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs the whole script and writes the end line; throws ScriptError where the script
  // stops (no end line then), and lets any other exception through.
  void Run(const Script& script);

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

// What a run of a script text gives: the report lines, the exit code of the tool and
// its message on standard error (empty for a run that went to its end).
struct ScriptOutcome {
  int exitCode = 0;
  std::vector<std::string> report;
  std::string errors;
};

// Registers the app's scenes, parses `text` and runs it; `fileName` names the script
// in messages. `sink` sees every report line as it is written. `atEnd`, when given, is
// called once the script has run to its end, while the app it drove still stands (to
// take a picture of it, say); what it throws ends the run as a failed one. Exit codes: 0
// the script ran to its end, 1 an exception escaped the run, 2 a bad script (nothing ran
// when the parser found it; the lines before a bad name ran), 3 a wait that timed out.
ScriptOutcome RunScript(std::string_view text, const std::string& fileName, Report::Sink sink = {},
                        const std::function<void()>& atEnd = {});

}  // namespace Tarnvale::Scripting
