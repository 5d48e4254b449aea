/*
 * Plays a seeded run of random touches and device changes against the headless app. Play() starts
 * the app, draws one event after another from a single generator and closes the app at the end.
 * The events run frames, and a Render hook calls CheckFrame() in them, so the checks happen while
 * an event is still going on. Scene and panel events, the loudspeaker's sounds and the progress
 * file feed the watchers it asks. The first fault is kept in fault_ and ends the run. StopApp()
 * comes before each further StartApp(), which renews the watchers but keeps the phone's state and
 * the progress.
 */
#include "app/monkey/MonkeyRun.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/monkey/PopupLedger.h"
#include "app/monkey/ProgramCheck.h"
#include "app/monkey/ProgressFileView.h"
#include "app/monkey/ScreenTargets.h"
#include "app/monkey/ToyStopWatch.h"
#include "app/script/PhoneHeadphones.h"
#include "app/script/ScriptLanguages.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Application.h"
#include "engine/core/EscapedErrors.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Prefs.h"
#include "menus/splash/ComingSoonPopupPanelScript.h"
#include "modes/puzzle/ActionScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/SequenceScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "scenes/SceneList.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "signalling/SignalCodes.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/SequencePopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale::Monkey {
namespace {

using Engine::Vec2;
using Engine::Headless::Device;
using Engine::Headless::Harness;
using Engine::Headless::PointerScript;

// The hook is set and removed by this name, so StartApp(), StopApp() and the catch in Play() must
// all use the same one.
constexpr const char* kCheckHook = "monkey-checks";
// The longest programs the two activities allow.
constexpr int kSequenceLimit = 6;
constexpr int kPuzzleLimit = 16;
// A screen with nothing to press for this many events in a row is a dead end (a scene
// that offers no way on): the child closes the app and opens it again.
constexpr int kStuckEvents = 5;

struct ScreenShape {
  int width, height;
};
constexpr std::array<ScreenShape, 5> kScreens = {{{1920, 1080}, {2340, 1080}, {1280, 720}, {1024, 768}, {2560, 1600}}};
// Prefixes looked up with LanguageOfPrefix(); for one it does not know, StartApp() leaves the
// device's language as it is.
constexpr std::array<const char*, 9> kLanguages = {"en", "it", "de", "fr", "es", "pt", "nl", "pl", "tk"};

// The values index kKindNames, kinds_ and the weights in Choose(), so a new kind needs its entry
// at the same place in the names and the weights, and a case in PlayEvent(). Count stays last, as
// it sizes the arrays.
enum class Kind { TapTarget, HoldTarget, DragTarget, TapAnywhere, Back, Headphones, Volume, Pause, Restart, Count };
constexpr std::array<const char*, static_cast<int>(Kind::Count)> kKindNames = {
    "tap", "hold", "drag", "tap anywhere", "back key", "headphones", "volume", "pause", "restart"};

// The code of a signal clip ("quorlypcm05" -> "05"); empty for any other clip.
std::string SignalCode(const std::string& clip) {
  const std::string prefix = SignalCodes::HF_PREFIX;
  if (clip.size() != prefix.size() + 2 || clip.compare(0, prefix.size(), prefix) != 0) return {};
  return clip.substr(prefix.size());
}

// For the report only: the cast drops the fraction, so (12.9, 40.2) reads "(12, 40)" while the
// finger goes to the exact point.
std::string Point(Vec2 p) {
  std::ostringstream s;
  s << "(" << static_cast<int>(p.x) << ", " << static_cast<int>(p.y) << ")";
  return s.str();
}

// Read through Prefs, as the app reads its progress, and not from store_ directly; StartApp()
// compares the result with what the last run left.
Engine::MemoryStore::Entries HeldEntries() {
  Engine::MemoryStore::Entries entries;
  for (const std::string& key : Engine::Prefs::Keys()) entries[key] = Engine::Prefs::GetInt(key);
  return entries;
}

// The text starts with its brace, so a size above 1 means that an entry is already there: no
// entries give "{}", two give "{a: 1, b: 2}".
std::string Listed(const Engine::MemoryStore::Entries& entries) {
  std::string text = "{";
  for (const auto& [key, value] : entries) text += (text.size() > 1 ? ", " : "") + key + ": " + std::to_string(value);
  return text + "}";
}

// One monkey run from the first start of the app to the summary. The app may be closed and opened
// many times in it; the generator, the totals and the phone's state last throughout.
class Run {
 public:
  Run(const MonkeyOptions& options, std::ostream& out)
      : options_(options), out_(out), random_(options.seed), file_(options.dataFolder / "progress.store") {}

  int Play() {
    out_ << "monkey: seed " << options_.seed << ", " << options_.events << " events, progress file " << file_.string()
         << "\n";
    if (options_.registerScenes)
      options_.registerScenes();
    else
      Scenes::RegisterScenes();
    // Only the first exception is kept, since later ones often follow from it. It waits in
    // escaped_ until TakeEscaped() turns it into a fault.
    Engine::EscapedErrors::SetListener([this](const std::string& what) {
      if (!escaped_) escaped_ = what;
    });
    // Lives as long as Play() and is shared by all starts of the app; harness_ is valid only in
    // between.
    Harness harness;
    harness_ = &harness;
    try {
      StartApp(false);
      for (event_ = 1; event_ <= options_.events && !fault_; ++event_) {
        PlayEvent();
        // The app quit by itself during the event, so it is opened again before the next one. This
        // restart counts in restarts_ but not among the restart events of the summary.
        if (!fault_ && appEnded_) Restart();
        // Leaves before the loop's increment, so that event_ still names the event with the fault.
        if (fault_) break;
      }
      if (!fault_) {
        // The loop ends one past the last event: after 100 events event_ is 101, and the report
        // would name an event that was never played.
        event_ = options_.events;
        Check(CompareStore("at the end"));
      }
      StopApp();
      // The teardown in StopApp() runs callbacks too, and no frame follows that would report what
      // they threw.
      TakeEscaped();
    } catch (const std::exception& e) {
      // What the runtime does not catch: a scene that fails to build as it loads.
      Fail(std::string("the run stopped: ") + e.what());
      // StopApp() may not have been reached. The hook and the subscriptions call into this object,
      // which goes away soon after Play() returns.
      Engine::Application::RemoveHook(Engine::Phase::Render, kCheckHook);
      subscriptions_.Clear();
    }
    // The listener holds `this` as well, so it must not outlast the run.
    Engine::EscapedErrors::SetListener({});
    harness_ = nullptr;
    Summary();
    return fault_ ? 1 : 0;
  }

 private:
  // --- the app's life ------------------------------------------------------------------

  void StartApp(bool reopened) {
    // Sets up the phone, the store and the watchers, and loads the scene last, so that the hook
    // and the subscriptions are in place for its first frame. A Fail() in here does not cut the
    // start short; Play() sees fault_ afterwards.
    ++starts_;
    appEnded_ = false;
    Engine::Log::SetCapture(false);
    Engine::Platform::Configure(Engine::Platform::Flags{.mobile = true, .editor = false, .development = false});
    const ScreenShape screen = kScreens[Pick(kScreens.size())];
    Device::SetScreenSize(screen.width, screen.height);
    if (const auto language = Scripting::LanguageOfPrefix(kLanguages[Pick(kLanguages.size())]))
      Device::SetLanguage(*language);
    // The headset and the volume belong to the phone, so a reopened app finds them as the last
    // events left them, while screen and language are drawn anew.
    Device::SetHeadsetPlugged(headphones_);
    Device::SetVolume(volume_);
    store_ = Engine::FileStore::Owned(file_);
    Engine::Prefs::Install(store_);
    if (!store_->Saving()) Fail("the progress store does not save (another owner, or the file cannot be read)");
    // Only the first start may write made-up progress; on a reopening it would hide a loss that
    // the next comparison looks for.
    if (!reopened) PlayedBefore();
    if (reopened && HeldEntries() != lastEntries_)
      Fail("the reopened progress store holds " + Listed(HeldEntries()) + ", the last run left " +
           Listed(lastEntries_));
    // Must come before the new ProgressFileView is made, because it adds up the old one's reads
    // and then drops it.
    AddToTotals();
    disk_ = std::make_unique<ProgressFileView>(file_);
    pointer_ = std::make_unique<PointerScript>(*harness_, PointerScript::Device::Touch);
    // Sounds already listed by now belong to an earlier start and must not count as signals of
    // this one.
    soundsSeen_ = Engine::Headless::Loudspeaker::Current().Sounds().size();
    Watch();
    Engine::Application::SetHook(Engine::Phase::Render, kCheckHook, [this] { CheckFrame(); });
    if (options_.prepareStart) options_.prepareStart();
    harness_->LoadScene(options_.startScene);
  }

  // Closes the app as a phone does when the child leaves it: everything is torn down
  // with its callbacks, writing the store as they go.
  void StopApp() {
    // The hook and the subscriptions go first, so that no check or watcher runs on an app that is
    // half torn down.
    Engine::Application::RemoveHook(Engine::Phase::Render, kCheckHook);
    subscriptions_.Clear();
    pointer_.reset();
    Engine::Application::Reset();
    // Taken after the reset, because the teardown's callbacks may still write progress. The store
    // is already gone when a Restart() ended in a fault and Play() stops the app a second time;
    // lastEntries_ then keeps its value.
    if (store_) lastEntries_ = store_->AllEntries();
    store_.reset();
  }

  // Half the runs begin on a fresh install, the others with the progress of a child who
  // has played before: some levels unlocked and won, the introductions seen or not, so
  // that the later levels can be reached too.
  void PlayedBefore() {
    if (Chance(0.5)) return;
    // Pick(20) gives 0 to 19, so this is 2 to 21. With 5, levels 1 to 4 get one to three stars
    // each and level 5 is open without any.
    const int unlocked = static_cast<int>(2 + Pick(20));  // 21: every level won
    store_->SetInt(StateControllerScript::MAX_UNLOCKED_LEVEL, unlocked);
    for (int level = 1; level < unlocked; ++level)
      store_->SetInt(StateControllerScript::LevelStarKey(level), static_cast<int>(1 + Pick(3)));
    if (Chance(0.5)) store_->SetInt(StateControllerScript::FREE_MODE_TUTORIAL, 1);
    if (Chance(0.5)) store_->SetInt(StateControllerScript::SEQUENCE_MODE_TUTORIAL, 1);
  }

  void Restart() {
    ++restarts_;
    StopApp();
    // An exception from the teardown is reported before a new app starts, so that it is not blamed
    // on the new one. The app then stays closed, as the fault ends the run.
    if (TakeEscaped()) return;
    StartApp(true);
  }

  // The callbacks keep their own copy of the name, since they live on in subscriptions_ after this
  // call. Both events of a panel must use the same name for the ledger to pair them.
  void WatchPanel(Engine::StaticEvent<>& open, Engine::StaticEvent<>& close, const std::string& name) {
    subscriptions_.Add(open, [this, name] { popups_.Opened(name); });
    subscriptions_.Add(close, [this, name] { popups_.Closed(name); });
  }

  // Called on every start, because StopApp() clears all subscriptions.
  void Watch() {
    subscriptions_.Add(Engine::Scenes::ActiveSceneChanged, [this](const std::string& from, const std::string& scene) {
      // Signals that sounded before the change must reach the stop watch first, or a stop sent
      // just before the leave would count as coming after it.
      CatchUpOnSignals();
      stopWatch_.SceneChanged(from, scene, Engine::Time::NowTicks());
      leftDuring_ = "event " + std::to_string(event_) + " (" + eventText_ + ")";
      popups_.SceneChanged();
      ++scenes_[scene];
      scene_ = scene;
      if (options_.verbose) out_ << "  frame " << frames_ << ": scene " << scene << "\n";
    });
    WatchPanel(HeadphonesPopupPanelScript::HeadphonesPopupOpen, HeadphonesPopupPanelScript::HeadphonesPopupClose,
               "headphones");
    WatchPanel(VolumePopupPanelScript::VolumePopupOpen, VolumePopupPanelScript::VolumePopupClose, "volume");
    WatchPanel(IntroPopupPanelScript::IntroPopupOpen, IntroPopupPanelScript::IntroPopupClose, "introduction");
    WatchPanel(SequencePopupPanelScript::SequencePopupOpen, SequencePopupPanelScript::SequencePopupClose, "transfer");
    WatchPanel(Splash::ComingSoonPopupPanelScript::ComingSoonPopupOpen,
               Splash::ComingSoonPopupPanelScript::ComingSoonPopupClose, "coming soon");
    WatchPanel(SequenceMode::TransferFailedPopupPanelScript::TransferFailedPopupOpen,
               SequenceMode::TransferFailedPopupPanelScript::TransferFailedPopupClose, "transfer failed");
    WatchPanel(PuzzleMode::EndLevelPopupPanelScript::EndLevelPopupOpen,
               PuzzleMode::EndLevelPopupPanelScript::EndLevelPopupClose, "end of level");
    WatchPanel(PuzzleMode::TutorialPopupPanelScript::TutorialPopupOpen,
               PuzzleMode::TutorialPopupPanelScript::TutorialPopupClose, "tutorial");
  }

  // --- the checks after every frame ----------------------------------------------------

  void CheckFrame() {
    // Counted even after a fault, when the checks themselves no longer run.
    ++frames_;
    if (fault_) return;
    // Comes before the stop watch is asked below, so that a stop that sounded in this very frame
    // still counts.
    CatchUpOnSignals();
    if (TakeEscaped()) return;
    // With a finger down a block may be in the middle of a drag, so the program checks are told
    // whether the pointer is at rest.
    const bool atRest = !pointer_->IsPressed();
    Check(CheckProgram<SequenceMode::SequenceScript>("Sequence Mode", kSequenceLimit, atRest, &sequenceLongest_));
    Check(CheckProgram<PuzzleMode::SequenceScript>("Puzzle Mode", kPuzzleLimit, atRest, &puzzleLongest_));
    Check(WithLeave(stopWatch_.Check(Engine::Time::NowTicks())));
    Check(popups_.TakeFault());
    Check(CompareStore("after the frame"));
    Check(CheckProgressKept());
    // The first frame that sees the quit sets appEnded_, so one quit is counted once. Holds and
    // pauses then end early, and Play() opens the app again.
    if (!appEnded_ && Engine::Platform::QuitDue()) {
      appEnded_ = true;
      ++quits_;
      leftDuring_ = "event " + std::to_string(event_) + " (" + eventText_ + ")";
      if (options_.verbose) out_ << "  frame " << frames_ << ": the app quits\n";
      Check(WithLeave(stopWatch_.AppEnded(scene_, Engine::Time::NowTicks())));
    }
  }

  // The first exception the runtime caught since the last look, also in a teardown.
  bool TakeEscaped() {
    if (!escaped_) return false;
    // The exchange empties escaped_, so that the same exception is not reported twice and the
    // listener can keep the next one.
    Fail("an exception escaped a callback: " + *std::exchange(escaped_, std::nullopt));
    return true;
  }

  // A stop is found missing some time after the leave: the leave is what caused it.
  std::optional<std::string> WithLeave(std::optional<std::string> fault) const {
    if (fault) *fault += "; the scene was left during " + leftDuring_;
    return fault;
  }

  // Goes on from the first sound not yet looked at, so it can be called from the scene change and
  // from the frame check without counting a signal twice. The watch gets the time the sound
  // started, not the time it was noticed.
  void CatchUpOnSignals() {
    const auto& sounds = Engine::Headless::Loudspeaker::Current().Sounds();
    for (; soundsSeen_ < sounds.size(); ++soundsSeen_) {
      const std::string code = SignalCode(sounds[soundsSeen_].clip);
      if (code.empty()) continue;
      ++signals_;
      if (options_.verbose) out_ << "  frame " << frames_ << ": signal " << code << "\n";
      stopWatch_.Signal(code, sounds[soundsSeen_].start);
    }
  }

  std::optional<std::string> CompareStore(const std::string& when) {
    // If the app used another store than the one installed here, the comparison below would say
    // nothing about the app's progress.
    if (&Engine::Prefs::CurrentStore() != store_.get()) return "the app's progress store was replaced " + when;
    ++storeChecks_;
    const auto& disk = disk_->Entries();
    if (!disk) return "the progress file does not read back " + when;
    if (*disk != store_->AllEntries())
      return "the progress file holds " + Listed(*disk) + " but the app holds " + Listed(store_->AllEntries()) + " " +
             when;
    return std::nullopt;
  }

  // Progress never goes backwards: the highest unlocked level and the stars of each level
  // only ever grow, within a run of the app and from one run to the next.
  std::optional<std::string> CheckProgressKept() {
    // progressHigh_ lasts over restarts, which is what makes a loss between two runs of the app
    // show. The old values are compared before the new ones are taken in.
    const Engine::MemoryStore::Entries& held = store_->AllEntries();
    for (auto& [key, highest] : progressHigh_) {
      const auto it = held.find(key);
      // A missing key counts as 0, so an entry that vanishes after holding 2 stars is reported as
      // going back from 2 to 0.
      const std::int32_t now = it == held.end() ? 0 : it->second;
      if (now < highest)
        return "the progress " + key + " went back from " + std::to_string(highest) + " to " + std::to_string(now);
    }
    for (const auto& [key, value] : held)
      if (key == StateControllerScript::MAX_UNLOCKED_LEVEL || key.rfind(StateControllerScript::LEVEL_STAR, 0) == 0) {
        // A key seen for the first time starts at 0 here and takes the held value at once.
        std::int32_t& highest = progressHigh_[key];
        highest = std::max(highest, value);
      }
    return std::nullopt;
  }

  void Check(const std::optional<std::string>& fault) {
    if (fault) Fail(*fault);
  }

  void Fail(const std::string& problem) {
    // Only the first fault is reported, as the later ones may merely follow from it; callers can
    // therefore run on through their other checks.
    if (fault_) return;
    fault_ = problem;
    // The number of events does not influence the draws, so a fault in event 37 of 5000 comes back
    // with --events 37 and the same seed.
    out_ << "FAULT: " << problem << "\n"
         << "  in scene " << scene_ << ", frame " << frames_ << " of the run, during event " << event_ << " ("
         << eventText_ << ")\n"
         << "  replay: tarnvale-monkey --events " << event_ << " --seed " << options_.seed << " --verbose\n";
  }

  // --- the events ----------------------------------------------------------------------

  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  // Measured from the middle, a spread of 0.3 reaches 15% of the size to each side, and 1.0 the
  // whole rectangle. A target at x 100 with width 200 is thus mostly hit between 170 and 230.
  Vec2 Inside(const Engine::Rect& r) {
    // Mostly near the middle, where a child aims; sometimes on the edge.
    const double spread = Chance(0.8) ? 0.3 : 1.0;
    // Braces evaluate x before y, which fixes the order of the two draws; without that a seed
    // could give other points under another compiler.
    return {static_cast<float>(r.x + r.width * (0.5 + Uniform(-spread, spread) / 2)),
            static_cast<float>(r.y + r.height * (0.5 + Uniform(-spread, spread) / 2))};
  }
  Vec2 Anywhere() {
    return {static_cast<float>(Uniform(0, Engine::Screen::Width())),
            static_cast<float>(Uniform(0, Engine::Screen::Height()))};
  }

  // Draws the kind of the next event by weight. Without targets the first three weights are 0, and
  // they must be: PickTarget() cannot pick from an empty list.
  Kind Choose(const std::vector<ScreenTarget>& targets, bool anyDraggable) {
    const bool some = !targets.empty();
    // Only the proportions matter, not the sum. With something to drag, headphones out and full
    // volume they add up to 87.3, so a tap comes up in about 46% of the events.
    const std::array<double, static_cast<int>(Kind::Count)> weights = {
        some ? 40.0 : 0.0,                       // tap
        some ? 12.0 : 0.0,                       // hold
        some ? (anyDraggable ? 16.0 : 4.0) : 0,  // drag
        6,                                       // tap anywhere
        1.0,                                     // back key (on a menu it closes the app)
        headphones_ ? 8.0 : 2.0,                 // headphones: out again soon
        volume_ < 0.6f ? 8.0 : 2.0,              // volume: up again soon
        8,                                       // pause
        0.3,                                     // restart
    };
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return static_cast<Kind>(pick(random_));
  }

  enum class Pool { All, Draggable, DropTargets };
  // One of the targets of the pool, or of all when the pool is empty.
  const ScreenTarget& PickTarget(const std::vector<ScreenTarget>& targets, Pool kind) {
    std::vector<const ScreenTarget*> pool;
    for (const ScreenTarget& t : targets)
      if (kind == Pool::All || (kind == Pool::Draggable && t.draggable) || (kind == Pool::DropTargets && t.dropTarget))
        pool.push_back(&t);
    // A screen without anything to drag still gets drags, which then start on some other target.
    // The list itself must not be empty here.
    if (pool.empty()) return targets[Pick(targets.size())];
    return *pool[Pick(pool.size())];
  }

  // Collects what the screen shows now, chooses an event and plays it to its end. The text is
  // announced before the input is sent, so that a fault in one of the event's frames names the
  // right event.
  void PlayEvent() {
    const std::vector<ScreenTarget> targets = ScreenTargets::Collect();
    const bool anyDraggable = std::any_of(targets.begin(), targets.end(), [](const auto& t) { return t.draggable; });
    // Counts the events in a row that found no target, whatever their kind; a single target sets
    // it back to 0. The fifth such event becomes a restart.
    stuck_ = targets.empty() ? stuck_ + 1 : 0;
    Kind kind = Choose(targets, anyDraggable);
    if (stuck_ >= kStuckEvents) {
      kind = Kind::Restart;
      stuck_ = 0;
    }
    // Counted after the switch to a restart, so that the summary shows what was really played.
    ++kinds_[static_cast<int>(kind)];
    switch (kind) {
      case Kind::TapTarget: {
        const ScreenTarget& t = PickTarget(targets, Pool::All);
        const Vec2 p = Inside(t.rect);
        Announce("tap " + t.name + " at " + Point(p));
        pointer_->TapAt(p);
        break;
      }
      case Kind::HoldTarget: {
        const ScreenTarget& t = PickTarget(targets, Pool::All);
        const Vec2 p = Inside(t.rect);
        const double seconds = Uniform(0.1, 2.0);
        Announce("hold " + t.name + " at " + Point(p) + " for " + std::to_string(seconds) + " s");
        Hold(p, seconds);
        break;
      }
      case Kind::DragTarget: {
        const ScreenTarget& from = PickTarget(targets, Pool::Draggable);
        const Vec2 start = Inside(from.rect);
        std::vector<Vec2> points{start};
        // One drag in five goes on to a second point before the finger lifts.
        const int legs = Chance(0.8) ? 1 : 2;
        std::string text = "drag " + from.name + " from " + Point(start);
        for (int leg = 0; leg < legs; ++leg) {
          const bool onTarget = Chance(0.75);
          // Half the time onto what takes drops (a program), if the screen has one.
          const ScreenTarget& to = PickTarget(targets, Chance(0.5) ? Pool::DropTargets : Pool::All);
          // A quarter of the legs end anywhere on the screen. The target above is drawn even then,
          // so it uses up random numbers whether or not it is needed.
          points.push_back(onTarget ? Inside(to.rect) : Anywhere());
          text += " to " + (onTarget ? to.name + " " : std::string()) + Point(points.back());
        }
        Announce(text);
        // Pick(12) gives 0 to 11, so the last argument is 3 to 14.
        pointer_->DragPoints(points, static_cast<int>(3 + Pick(12)));
        break;
      }
      case Kind::TapAnywhere: {
        const Vec2 p = Anywhere();
        Announce("tap at " + Point(p));
        pointer_->TapAt(p);
        break;
      }
      case Kind::Back:
        Announce("back key");
        pointer_->Back();
        break;
      case Kind::Headphones:
        headphones_ = !headphones_;
        Announce(headphones_ ? "headphones in" : "headphones out");
        Scripting::PlugHeadphones(headphones_);
        // One frame, so that the change meets the app and its checks before the next event is
        // drawn.
        harness_->RunFrames(1);
        break;
      case Kind::Volume: {
        // The values 0.59 and 0.6 lie on either side of the limit below which Choose() makes
        // volume events more frequent. The -1 is no volume but stands for a random one from 0 to
        // 1.
        static constexpr std::array<float, 6> kLevels = {0.0f, 0.3f, 0.59f, 0.6f, 1.0f, -1.0f};
        float level = kLevels[Pick(kLevels.size())];
        if (level < 0) level = static_cast<float>(Uniform(0, 1));
        volume_ = level;
        Announce("volume " + std::to_string(level));
        Device::SetVolume(level);
        harness_->RunFrames(1);
        break;
      }
      case Kind::Pause: {
        const double seconds = Uniform(0.05, 1.5);
        Announce("pause " + std::to_string(seconds) + " s");
        RunFramesWhileAlive(Harness::SecondsToFrames(seconds));
        break;
      }
      case Kind::Restart:
        Announce("the app closed and opened again");
        Restart();
        break;
      case Kind::Count:
        break;
    }
  }

  void Announce(std::string text) {
    eventText_ = std::move(text);
    if (options_.verbose) out_ << "event " << event_ << " in " << scene_ << ": " << eventText_ << "\n";
  }

  // A press held for `seconds`; the finger lifts early when the app ends meanwhile.
  void Hold(Vec2 point, double seconds) {
    pointer_->PressAt(point);
    // One frame is taken off the time asked for, and max() keeps a very short hold from going
    // below zero.
    RunFramesWhileAlive(std::max(0, Harness::SecondsToFrames(seconds) - 1));
    pointer_->Release();
  }

  void RunFramesWhileAlive(int frames) {
    // Frames run one at a time, because the hook may set appEnded_ or fault_ in any of them.
    for (int i = 0; i < frames && !appEnded_ && !fault_; ++i) harness_->RunFrames(1);
  }

  // --- the report ----------------------------------------------------------------------

  // What the watchers of one start of the app counted, before they start afresh.
  void AddToTotals() {
    stopsDue_ += stopWatch_.StopsDue();
    leaves_ += stopWatch_.Leaves();
    openings_ += popups_.Openings();
    reads_ += disk_ ? disk_->Reads() : 0;
    stopWatch_ = ToyStopWatch{};
    popups_ = PopupLedger{};
    disk_.reset();
  }

  void Summary() {
    // The last start's counts are still in its watchers; without this call they would be missing
    // from the report.
    AddToTotals();
    out_ << "events played: " << event_ << " (";
    for (int k = 0; k < static_cast<int>(Kind::Count); ++k)
      out_ << (k ? ", " : "") << kKindNames[static_cast<std::size_t>(k)] << " " << kinds_[k];
    out_ << ")\n";
    out_ << "frames checked: " << frames_ << " (" << frames_ / Harness::kFrameRate << " s of app time), app starts "
         << starts_ << " (restarts " << restarts_ << ", quits by the app " << quits_ << ")\n";
    out_ << "scenes reached:";
    for (const auto& [scene, visits] : scenes_) out_ << " " << scene << " x" << visits;
    out_ << "\n";
    out_ << "checked after every frame: no escaped exception; programs within " << kSequenceLimit << " (longest seen "
         << sequenceLongest_ << ") and " << kPuzzleLimit << " (longest seen " << puzzleLongest_
         << ") blocks with every index in place at rest; the stop within 2 s of leaving a driving scene (" << signals_
         << " signals, " << leaves_ << " leaves of a driving scene, " << stopsDue_
         << " of them with the toy running); no popup open twice (" << openings_
         << " openings); the progress file equal to the store (" << storeChecks_ << " comparisons, " << reads_
         << " reads of the file, " << lastEntries_.size() << " entries at the end); no progress going back ("
         << progressHigh_.size() << " levels and stars watched)\n";
    out_ << (fault_ ? "result: FAULT (seed " + std::to_string(options_.seed) + ")" : std::string("result: ok")) << "\n";
  }

  MonkeyOptions options_;
  std::ostream& out_;
  // The only source of chance in the run, so an added, dropped or moved draw changes every event
  // after it for the same seed. The standard fixes this generator's numbers but not those of the
  // distributions, so another standard library may play a seed differently.
  std::mt19937_64 random_;
  std::filesystem::path file_;
  Harness* harness_ = nullptr;
  std::unique_ptr<PointerScript> pointer_;
  std::shared_ptr<Engine::FileStore> store_;
  std::unique_ptr<ProgressFileView> disk_;
  Engine::MemoryStore::Entries lastEntries_;
  // The highest value seen of each progress entry; never cleared, not even by a restart.
  std::map<std::string, std::int32_t> progressHigh_;
  Engine::Subscriptions subscriptions_;
  ToyStopWatch stopWatch_;
  PopupLedger popups_;

  // The phone's own state as the last events left it, handed to the device again on every start.
  bool headphones_ = false;
  float volume_ = 1;
  bool appEnded_ = false;
  std::string scene_;
  std::int64_t event_ = 0;
  // Stands in the report when a fault comes up before the first event has been announced.
  std::string eventText_ = "the app's start";
  std::string leftDuring_;
  std::optional<std::string> fault_;
  int stuck_ = 0;

  // Index of the next sound to look at in the loudspeaker's list.
  std::size_t soundsSeen_ = 0;
  std::optional<std::string> escaped_;
  std::int64_t frames_ = 0;
  std::int64_t signals_ = 0;
  std::int64_t storeChecks_ = 0;
  // Sums over the starts of the app; the current start's share is added only by AddToTotals().
  std::int64_t stopsDue_ = 0, leaves_ = 0, openings_ = 0, reads_ = 0;
  int starts_ = 0, restarts_ = 0, quits_ = 0;
  int sequenceLongest_ = 0, puzzleLongest_ = 0;
  std::array<std::int64_t, static_cast<int>(Kind::Count)> kinds_{};
  std::map<std::string, std::int64_t> scenes_;
};

}  // namespace

int RunMonkey(const MonkeyOptions& options, std::ostream& out) { return Run(options, out).Play(); }

}  // namespace Tarnvale::Monkey
