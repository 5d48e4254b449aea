#include "app/script/ScriptRunner.h"

#include <exception>
#include <map>
#include <stdexcept>

#include "app/script/PhoneHeadphones.h"
#include "app/script/ReportFeed.h"
#include "app/script/ScriptError.h"
#include "app/script/ScriptLanguages.h"
#include "app/script/ScriptParser.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneList.h"

namespace Tarnvale::Scripting {
namespace {

using Engine::Headless::Device;
using Engine::Headless::Harness;
using Engine::Headless::PointerScript;
using Kind = Command::Kind;

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }

}  // namespace

struct ScriptRunner::Session {
  explicit Session(Report& r) : report(r), feed(r) {}

  Report& report;
  // The harness before the feed: it resets the app, and the feed subscribes to the
  // fresh one.
  Harness harness;
  PointerScript pointer{harness};
  ReportFeed feed;
  std::map<std::string, int> taken;

  void ApplySetUp(const SetUp& setUp) {
    Engine::Platform::Configure(
        Engine::Platform::Flags{.mobile = !setUp.preview, .editor = setUp.preview, .development = true});
    Device::SetScreenSize(setUp.screenWidth, setUp.screenHeight);
    if (const auto language = LanguageOfPrefix(setUp.language)) Device::SetLanguage(*language);
    Engine::Prefs::Install(
        std::make_shared<Engine::MemoryStore>(Engine::MemoryStore::Entries(setUp.store.begin(), setUp.store.end())));
    Device::SetHeadsetPlugged(setUp.headphones);
    Device::SetVolume(setUp.volume);
  }

  void Do(const Command& c) {
    if (c.kind != Kind::Scene && c.kind != Kind::WaitSeconds && c.kind != Kind::WaitFor) {
      CheckPointer(c);
      feed.Input(c.input);
    }
    Act(c);
  }

  void Act(const Command& c) {
    switch (c.kind) {
      case Kind::Scene:
        harness.LoadScene(c.names[0]);
        break;
      case Kind::WaitSeconds:
        harness.RunSeconds(c.seconds);
        break;
      case Kind::WaitFor:
        WaitFor(c);
        break;
      case Kind::Press:
        Gesture(c, [&] { pointer.Press(c.names[0]); });
        break;
      case Kind::Release:
        pointer.Release();
        break;
      case Kind::Tap:
        Gesture(c, [&] { pointer.Tap(c.names[0]); });
        break;
      case Kind::Hold:
        Gesture(c, [&] { pointer.Hold(c.names[0], c.seconds); });
        break;
      case Kind::Drag:
        Gesture(c, [&] { pointer.Drag(c.names[0], c.names[1]); });
        break;
      case Kind::KeyBack:
        pointer.Back();
        break;
      case Kind::Headphones:
        PlugHeadphones(c.plugged);
        break;
      case Kind::Volume:
        Device::SetVolume(c.volume);
        break;
    }
  }

  // The pointer script looks each object up again as its part of a gesture begins: one
  // that went away meanwhile (a drag's target) is a name that nothing has any more. What
  // the app throws in the frames never gets here: the runtime catches it and logs it.
  template <class F>
  static void Gesture(const Command& c, F gesture) {
    try {
      gesture();
    } catch (const std::runtime_error& e) {
      Fail(c, e.what());
    }
  }

  // The checks the pointer script would make with an exception of its own, made first
  // so that the message names the script's line and nothing of the gesture happens.
  void CheckPointer(const Command& c) const {
    const bool release = c.kind == Kind::Release;
    // The back button is no pointer: it may go down while a finger is on the screen.
    const bool gesture = c.kind == Kind::Press || c.kind == Kind::Tap || c.kind == Kind::Hold || c.kind == Kind::Drag;
    if (release && !pointer.IsPressed()) Fail(c, "the pointer is not pressed");
    if (gesture && pointer.IsPressed()) Fail(c, "the pointer is still pressed: release it first");
    for (const std::string& name : c.names) {
      Engine::GameObject* object = Engine::GameObject::Find(name);
      if (!object) Fail(c, "no active object is named " + Quoted(name));
      if (!object->GetComponent<Engine::RectTransform>())
        Fail(c, "the object " + Quoted(name) + " has no place on the screen");
    }
  }

  void WaitFor(const Command& c) {
    const std::string& key = c.awaited.key;
    const auto arrived = [&] { return report.Count(key) > taken[key]; };
    if (!arrived() && !harness.RunUntil(arrived, ScriptRunner::WAIT_LIMIT_SECONDS * Harness::kFrameRate))
      throw ScriptError(c.line, c.source,
                        "waited " + std::to_string(ScriptRunner::WAIT_LIMIT_SECONDS) + " s for " +
                            c.awaited.description + ", which did not come",
                        ScriptError::TIMED_OUT);
    ++taken[key];
  }

  [[noreturn]] static void Fail(const Command& c, const std::string& problem) {
    throw ScriptError(c.line, c.source, problem);
  }
};

ScriptRunner::ScriptRunner(Report& report) : session_(std::make_unique<Session>(report)) {}
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Run(const Script& script) {
  session_->ApplySetUp(script.setUp);
  for (const Command& command : script.commands) session_->Do(command);
  session_->feed.End();
}

ScriptOutcome RunScript(std::string_view text, const std::string& fileName, Report::Sink sink,
                        const std::function<void()>& atEnd) {
  ScriptOutcome outcome;
  Report report(std::move(sink));
  try {
    Scenes::RegisterScenes();
    const Script script = ScriptParser::Parse(text);
    ScriptRunner runner(report);
    runner.Run(script);
    if (atEnd) atEnd();
  } catch (const ScriptError& e) {
    outcome.exitCode = e.ExitCode();
    outcome.errors = e.Describe(fileName);
  } catch (const std::exception& e) {
    outcome.exitCode = 1;
    outcome.errors = fileName + ": the run stopped: " + std::string(e.what()) + "\n";
  }
  outcome.report = report.Lines();
  return outcome;
}

}  // namespace Tarnvale::Scripting
