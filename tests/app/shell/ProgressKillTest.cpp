// The child's progress when the app is killed (a crash, the task manager, a phone that
// ends the app to free memory) at any moment while it saves. A child process plays the
// app: it changes the progress through StateControllerScript and Prefs on the app's own
// store (FileStore::Owned), as fast as it can, and tells the test through a pipe after
// every change that has returned. The test kills it with SIGKILL at a random moment,
// opens the store again and checks that it holds every change reported, plus none, a
// part or all of the change that was under way, in the order its writes were made: for
// every key the old or the new value, never a mix of two states, never a damaged file,
// never a lost change.
//
// TARNVALE_STORE_KILLS sets the number of kills (2000 unless set); TARNVALE_STORE_SEED
// picks the changes the children make (a kill lands where the clock puts it, so a run
// is never repeated exactly; a failure prints the store it found and what was allowed).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Prefs.h"
#include "shell/StateControllerScript.h"
#include "support/TempDir.h"

namespace Tarnvale {
namespace {

using Engine::FileStore;
using Engine::MemoryStore;
using Engine::Prefs;
using Entries = MemoryStore::Entries;
using State = StateControllerScript;

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// One change of the progress, as the app's components make them; the raw ones write
// any 32-bit value (a store must keep the extremes too) or drop a key.
struct Change {
  enum class Kind { Stars, MaxLevel, CurrentLevel, Tutorial, RawSet, RawDelete, DeleteLevelInfo, DeleteAll };
  Kind kind;
  int level = 0;
  int value = 0;
  std::string key;
};

std::vector<std::string> ProgressKeys() {
  std::vector<std::string> keys{State::MAX_UNLOCKED_LEVEL, State::CURRENT_LEVEL, State::FREE_MODE_TUTORIAL,
                                State::SEQUENCE_MODE_TUTORIAL};
  for (int level = 0; level <= 20; ++level) keys.push_back(State::LevelStarKey(level));
  return keys;
}

// The child and the test draw the same changes from the same seed.
Change NextChange(std::mt19937& random) {
  static const std::vector<std::string> keys = ProgressKeys();
  auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };
  using K = Change::Kind;
  const int roll = pick(0, 99);
  if (roll < 30) return {K::Stars, pick(0, 20), pick(0, 3), {}};
  if (roll < 42) return {K::MaxLevel, 0, pick(1, 21), {}};
  if (roll < 54) return {K::CurrentLevel, 0, pick(-1, 20), {}};
  if (roll < 64)
    return {K::Tutorial, 0, pick(0, 1), pick(0, 1) ? State::FREE_MODE_TUTORIAL : State::SEQUENCE_MODE_TUTORIAL};
  const std::string& key = keys[static_cast<std::size_t>(pick(0, static_cast<int>(keys.size()) - 1))];
  if (roll < 82)
    return {K::RawSet, 0, pick(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()),
            key};
  if (roll < 92) return {K::RawDelete, 0, 0, key};
  if (roll < 97) return {K::DeleteLevelInfo, 0, 0, {}};
  return {K::DeleteAll, 0, 0, {}};
}

void Make(const Change& c, State& controller) {
  switch (c.kind) {
    case Change::Kind::Stars:
      State::SetLevelStar(c.level, c.value);
      break;
    case Change::Kind::MaxLevel:
      State::SetMaxUnlockedLevel(c.value);
      break;
    case Change::Kind::CurrentLevel:
      State::SetCurrentLevel(c.value);
      break;
    case Change::Kind::Tutorial:
      controller.UpdateState(c.key, c.value == 1);
      break;
    case Change::Kind::RawSet:
      Prefs::SetInt(c.key, c.value);
      break;
    case Change::Kind::RawDelete:
      Prefs::DeleteKey(c.key);
      break;
    case Change::Kind::DeleteLevelInfo:
      // 23 keys, one save each: a kill can land between any two of them.
      State::DeleteLevelInfo();
      break;
    case Change::Kind::DeleteAll:
      controller.DeleteAllPrefs();
      break;
  }
}

// A store in memory that keeps the entries as every save would have written them.
class RecordingStore : public MemoryStore {
 public:
  using MemoryStore::MemoryStore;
  std::vector<Entries> saved;

 protected:
  void Changed() override { saved.push_back(AllEntries()); }
};

[[noreturn]] void Quit(const std::string& why) {
  std::cerr << "the app's copy stopped: " << why << std::endl;
  ::_exit(2);
}

// The app in a process of its own: changes the progress until it is killed, reporting
// each change that has returned with one byte.
[[noreturn]] void PlayTheApp(const std::filesystem::path& file, std::uint32_t seed, int reports) {
  Engine::Log::Clear();
  auto store = FileStore::Owned(file);
  if (!store->Saving()) Quit("the store does not save");
  Prefs::Install(store);
  State& controller = *State::Instance();
  std::mt19937 random(seed);
  for (;;) {
    Make(NextChange(random), controller);
    // A save that failed is logged and kept in memory: the file would lag behind.
    if (!Engine::Log::Lines().empty()) Quit(Engine::Log::Lines().front());
    const char done = 1;
    if (::write(reports, &done, 1) != 1) Quit("cannot report");
  }
}

// Reads exactly `size` bytes; false at the end of the pipe.
bool ReadAll(int fd, void* into, std::size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t n = ::read(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void WriteAll(int fd, const void* from, std::size_t size) {
  if (::write(fd, from, size) != static_cast<ssize_t>(size)) Quit("cannot write to the test");
}

// Starts the copies of the app, one at a time, from a process of its own that is forked
// once, before the test has used much memory: a fork costs in proportion to what the
// forking process holds, and a sanitizer's build keeps freed memory aside for a while,
// which would make thousands of forks from the test itself slow. The launcher tells the
// test the copy's process id when it starts and how it ended once it has; the copies
// report their changes straight to the test.
class Launcher {
 public:
  explicit Launcher(const std::filesystem::path& file) {
    int commands[2], answers[2], reports[2];
    if (::pipe(commands) != 0 || ::pipe(answers) != 0 || ::pipe(reports) != 0) throw std::runtime_error("pipe failed");
    const pid_t test = ::getpid();
    launcher_ = ::fork();
    if (launcher_ < 0) throw std::runtime_error("fork failed");
    if (launcher_ == 0) {
      ::close(commands[1]);
      ::close(answers[0]);
      ::close(reports[0]);
      // Never outlive the test, whatever happens to it; the copies never outlive this.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != test) ::_exit(3);
      Serve(file, commands[0], answers[1], reports[1]);
    }
    ::close(commands[0]);
    ::close(answers[1]);
    ::close(reports[1]);
    commands_ = commands[1];
    answers_ = answers[0];
    reports_ = reports[0];
    // Once a copy is dead, what it reported is read up to what is there.
    ::fcntl(reports_, F_SETFL, ::fcntl(reports_, F_GETFL) | O_NONBLOCK);
  }
  ~Launcher() {
    try {
      if (app_ > 0) Kill();
    } catch (const std::exception&) {
      // The launcher is gone, and its copy with it.
    }
    ::close(commands_);
    int status = 0;
    ::waitpid(launcher_, &status, 0);
    ::close(answers_);
    ::close(reports_);
  }
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // Starts a copy that makes the changes drawn from `seed`.
  void Start(std::uint32_t seed) {
    if (::write(commands_, &seed, sizeof seed) != sizeof seed || !ReadAll(answers_, &app_, sizeof app_) || app_ <= 0)
      throw std::runtime_error("the launcher cannot start a copy");
    reported_ = 0;
    ended_.reset();
  }
  // Waits for the copy's next report; false when it ended without one.
  bool AwaitReport() {
    for (;;) {
      char done = 0;
      if (::read(reports_, &done, 1) == 1) {
        ++reported_;
        return true;
      }
      if (ended_) return false;
      pollfd ready[] = {{reports_, POLLIN, 0}, {answers_, POLLIN, 0}};
      if (::poll(ready, 2, -1) < 0 && errno != EINTR) throw std::runtime_error("poll failed");
      // A report that came before the end still counts; the read above takes it.
      if ((ready[1].revents & POLLIN) && !(ready[0].revents & POLLIN)) ReadEnd();
    }
  }
  // Kills the copy wherever it is; the reports it made before it died count too. Empty
  // when it was killed, else how it ended.
  std::string Kill() {
    if (!ended_) {
      ::kill(app_, SIGKILL);
      ReadEnd();
    }
    app_ = 0;
    while (AwaitReport()) {
    }
    const int status = *ended_;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return {};
    if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status));
    return "exited with " + std::to_string(WEXITSTATUS(status));
  }
  int Reported() const { return reported_; }

 private:
  [[noreturn]] static void Serve(const std::filesystem::path& file, int commands, int answers, int reports) {
    const pid_t launcher = ::getpid();
    for (std::uint32_t seed = 0; ReadAll(commands, &seed, sizeof seed);) {
      const pid_t app = ::fork();
      if (app == 0) {
        ::close(commands);
        ::close(answers);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != launcher) ::_exit(3);
        PlayTheApp(file, seed, reports);
      }
      WriteAll(answers, &app, sizeof app);
      if (app < 0) continue;
      int status = 0;
      ::waitpid(app, &status, 0);
      WriteAll(answers, &status, sizeof status);
    }
    ::_exit(0);
  }
  void ReadEnd() {
    int status = 0;
    if (!ReadAll(answers_, &status, sizeof status)) throw std::runtime_error("the launcher has gone");
    ended_ = status;
  }

  pid_t launcher_ = 0;
  pid_t app_ = 0;
  int commands_ = -1, answers_ = -1, reports_ = -1;
  int reported_ = 0;
  std::optional<int> ended_;
};

// What the store may hold when `reported` changes of the seed's sequence have returned
// and the next one was under way: the state after them, then the state after each save
// the next change makes, in order.
std::vector<Entries> PossibleStores(const Entries& start, std::uint32_t seed, int reported, State& controller) {
  auto model = std::make_shared<RecordingStore>(start);
  Prefs::Install(model);
  std::mt19937 random(seed);
  for (int i = 0; i < reported; ++i) Make(NextChange(random), controller);
  std::vector<Entries> possible{model->AllEntries()};
  model->saved.clear();
  Make(NextChange(random), controller);
  possible.insert(possible.end(), model->saved.begin(), model->saved.end());
  return possible;
}

std::string Describe(const Entries& entries) {
  std::ostringstream s;
  s << "{";
  for (const auto& entry : entries) s << " " << entry.first << "=" << entry.second;
  s << " }";
  return s.str();
}

// None while the folder is not there yet: a copy can be killed before it has made it.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A kill takes only what the process held; what it handed to the system survives it, so
// the disk's speed adds nothing to what is tested here but time. Memory-backed files
// where the system has them.
std::filesystem::path QuickFolder() {
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
  return std::filesystem::temp_directory_path();
}

TEST(ProgressKillTest, KilledAtAnyMomentTheStoreHoldsEveryReportedChangeAndNoneOrPartOfTheNext) {
  Engine::Headless::Harness harness;
  Engine::GameObject::Create("StateController")->AddComponent<State>();
  State& controller = *State::Instance();
  TestSupport::TempDir dir(QuickFolder());
  const std::filesystem::path file = dir / "tarnvale/progress.store";
  Launcher launcher(file);

  const int kills = FromEnvironment("TARNVALE_STORE_KILLS", 2000);
  const auto seed = static_cast<std::uint32_t>(FromEnvironment("TARNVALE_STORE_SEED", 1));
  std::mt19937 random(seed);
  auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };

  // Where the kills landed, for the record: before the change under way reached the
  // file, after it did but before it was reported, between two saves of one change.
  int notYetSaved = 0, savedNotReported = 0, midway = 0, leftTemporary = 0;
  Entries start;
  for (int kill = 1; kill <= kills; ++kill) {
    const std::uint32_t roundSeed = static_cast<std::uint32_t>(random());
    // Mostly right after a report, so that kills fall on every step of a save; now and
    // then before the first one, while the copy opens the store.
    const int reportsBeforeKill = pick(0, 3);
    const auto delay = std::chrono::microseconds(pick(0, 500));
    launcher.Start(roundSeed);
    for (int i = 0; i < reportsBeforeKill; ++i) ASSERT_TRUE(launcher.AwaitReport()) << launcher.Kill();
    for (auto until = std::chrono::steady_clock::now() + delay; std::chrono::steady_clock::now() < until;) {
    }
    ASSERT_EQ(launcher.Kill(), "") << "kill " << kill;
    const int reported = launcher.Reported();
    const auto leftBehind = FolderEntries(file.parent_path());
    if (std::any_of(leftBehind.begin(), leftBehind.end(),
                    [](const std::string& name) { return name.find(".tmp") != std::string::npos; }))
      ++leftTemporary;

    const std::vector<Entries> possible = PossibleStores(start, roundSeed, reported, controller);
    Engine::Log::Clear();
    auto reopened = FileStore::Owned(file);
    ASSERT_TRUE(Engine::Log::Lines().empty()) << "kill " << kill << ": " << Engine::Log::Lines().front();
    ASSERT_TRUE(reopened->Saving()) << "kill " << kill;
    const auto found = std::find(possible.begin(), possible.end(), reopened->AllEntries());
    if (found == possible.end()) {
      std::string allowed;
      for (const Entries& p : possible) allowed += "\n  " + Describe(p);
      FAIL() << "kill " << kill << " after " << reported << " reported changes (round seed " << roundSeed
             << "): the store holds\n  " << Describe(reopened->AllEntries()) << "\nbut may hold only" << allowed;
    }
    // Leftovers of the killed write are gone once the next owner has opened the store,
    // and nothing was kept aside as damaged.
    for (const std::string& name : FolderEntries(file.parent_path()))
      ASSERT_TRUE(name == "progress.store" || name == "progress.store.lock") << "kill " << kill << ": " << name;

    const auto at = found - possible.begin();
    if (possible.size() > 1) {
      if (at == 0) ++notYetSaved;
      if (at + 1 == static_cast<std::ptrdiff_t>(possible.size())) ++savedNotReported;
      if (at > 0 && at + 1 < static_cast<std::ptrdiff_t>(possible.size())) ++midway;
    }
    start = reopened->AllEntries();
  }
  std::cout << kills << " kills: " << notYetSaved << " before the change under way reached the file, "
            << savedNotReported << " after it did but before it was reported, " << midway
            << " between two saves of one change; " << leftTemporary << " left a temporary file behind\n";
}

}  // namespace
}  // namespace Tarnvale
