// The scene "SequenceMode" as the app builds it, in the headless harness at 60 Hz, with
// the app's own assets (the committed ones and the placeholder sounds of the build):
// what these tests drive is what a child gets. The child has seen the introduction
// unless a test clears it; the run counts as a phone's, so the signals sound and the
// loudspeaker's record says what the toy heard and when.
//
// Objects are reached by the names a script addresses ("BlockUp", "Program2",
// "PlayButton"); times are counted in frames from the signal clips' own lengths.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../modes/sequence/SequenceNotices.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/SequenceScript.h"
#include "support/TempDir.h"

namespace SequenceSceneTest {

using Block = Tarnvale::SequenceMode::ActionScript;

// The frames a wait of `seconds` takes, as a timed sequence counts them.
int FramesOf(double seconds);
// The length of a signal clip of the build ("23").
double ClipLength(const std::string& code);

using SequenceModeTest::Heard;
using SequenceModeTest::Notices;

// A tarnvale-script run in-process on a fresh app, as the tool runs it: its exit code,
// its messages and its report lines. `atEnd` looks at the app as the script left it.
struct ScriptRun {
  int exitCode = -1;
  std::string errors;
  std::vector<nlohmann::json> lines;
  // The frames of the lines whose `key` is `value` ({"event": "ActionAdded"}).
  std::vector<int> Frames(const std::string& key, const std::string& value) const;
  // The signals in the order they sounded.
  std::vector<std::string> Signals() const;
};
ScriptRun RunSceneScript(const std::string& text, const std::function<void()>& atEnd = {});

class SequenceSceneFixture : public testing::Test {
 protected:
  SequenceSceneFixture();
  // A fault that escapes a component is only logged: the log may hold nothing but the
  // app's diagnostic lines and the lines a test expects.
  void TearDown() override;

  // Loads the scene and runs its first frame.
  void Open();
  // Opens and runs until the child may start.
  void OpenReady();
  void RunFrames(int frames) { harness.RunFrames(frames); }
  static std::int64_t Frame();

  // Drags the object named `from` onto the one named `to` and lets the program settle.
  void DragOnto(const std::string& from, const std::string& to);
  // Drags the object named `from` to an empty place of the screen and lets it settle.
  void DragAway(const std::string& from);
  // Builds the program from the palette of the tab shown, one block after the other.
  void Build(const std::vector<std::string>& paletteBlocks);
  void ExpectLogLine(const std::string& line) { expectedLines_.push_back(line); }

 public:
  // What the scene shows and holds; also for a script's look at the app it drove.
  static Engine::GameObject& Object(const std::string& name);
  static Block& BlockNamed(const std::string& name);
  static Tarnvale::SequenceMode::SequenceScript& Program();
  // The names of the program's blocks and their actions, in program order.
  static std::vector<std::string> ProgramNames();
  static std::vector<std::string> ProgramActions();
  // Where the object's middle is on the canvas, and on the screen.
  static Engine::Vec2 CanvasPoint(const std::string& name);
  // The animation on a figure's track, or "" for none.
  static std::string Current(const Engine::GameObject& figureObject, int track);
  static bool TouchOn();
  static bool BlockerUp();

  static std::vector<Heard> Signals();
  static std::size_t Effects(const std::string& clip);
  // The objects of the loaded scenes that are active and named `name`.
  static std::vector<Engine::GameObject*> ActiveNamed(const std::string& name);

 protected:
  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};

 private:
  std::vector<std::string> expectedLines_;
};

}  // namespace SequenceSceneTest
