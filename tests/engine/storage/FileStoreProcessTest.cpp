// Two running copies of the app on one store file (a child double-clicks the icon):
// however their writes interleave and wherever one is killed, the file on disk stays a
// whole store that keeps the child's progress; and only one copy at a time saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/StoreFormat.h"
#include "support/TempDir.h"

using Engine::FileStore;
using Engine::MemoryStore;
using TestSupport::TempDir;

namespace {

const MemoryStore::Entries kProgress{{"MaxLevel", 12}, {"LevelStar1", 3}, {"LevelStar2", 2}, {"LevelStar3", 3}};

// A copy of the app in a process of its own, changing the store as fast as it can and
// telling the test through a pipe after every change that has returned.
class Writer {
 public:
  enum class Kind { Plain, Owner };
  Writer(const std::filesystem::path& file, const std::string& name, int round, Kind kind = Kind::Plain) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::close(ends[0]);
      // Never outlive the test, whatever happens to it.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(3);
      Engine::Log::SetCapture(false);
      auto store = kind == Kind::Owner ? FileStore::Owned(file) : std::make_shared<FileStore>(file);
      for (int n = 1; n < 1000000; ++n) {
        store->SetInt("Round", round);
        store->SetInt(name, n);
        const char done = 1;
        if (::write(ends[1], &done, 1) != 1) ::_exit(4);
      }
      ::_exit(0);
    }
    ::close(ends[1]);
    reports_ = ends[0];
  }
  ~Writer() {
    if (pid_ > 0) Kill();
    ::close(reports_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Waits until the copy has finished one more change.
  bool AwaitChange() {
    char done = 0;
    return ::read(reports_, &done, 1) == 1;
  }
  // Kills the copy wherever it is, as a crash or the task manager would; true when it
  // was still running until then.
  bool Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = 0;
  int reports_ = -1;
};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class FileStoreProcessTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }
  TempDir dir;
  std::filesystem::path file = dir / "tarnvale/progress.store";
};

TEST_F(FileStoreProcessTest, TwoCopiesWritingAndKilledMidWriteNeverDamageTheStore) {
  {
    FileStore first(file);
    for (const auto& [key, value] : kProgress) first.SetInt(key, value);
  }
  std::mt19937 random(8);
  int damagedReads = 0, reads = 0;
  for (int round = 1; round <= 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Writer a(file, "WritesA", round), b(file, "WritesB", round);
    // Both copies run side by side for a while; between their changes the file on disk
    // is read as a third copy starting up would read it.
    const int changes = std::uniform_int_distribution(4, 24)(random);
    for (int i = 0; i < changes; ++i) {
      ASSERT_TRUE(a.AwaitChange());
      ASSERT_TRUE(b.AwaitChange());
      ++reads;
      if (!Engine::StoreFormat::Decode(ReadFile(file))) ++damagedReads;
    }
    EXPECT_TRUE(a.Kill());
    ASSERT_TRUE(b.AwaitChange());
    EXPECT_TRUE(b.Kill());

    Engine::Log::Clear();
    FileStore reopened(file);
    EXPECT_TRUE(Engine::Log::Lines().empty()) << Engine::Log::Lines().front();
    for (const auto& [key, value] : kProgress) EXPECT_EQ(reopened.GetInt(key), value) << key;
    EXPECT_EQ(reopened.GetInt("Round"), round);
    if (HasFailure()) break;
  }
  EXPECT_EQ(damagedReads, 0) << "of " << reads << " reads";
}

TEST_F(FileStoreProcessTest, ASecondCopySavesNothingWhileTheOwnerRunsAndAKilledOwnerLetsGo) {
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Writer owner(file, "Writes", round, Writer::Kind::Owner);
    ASSERT_TRUE(owner.AwaitChange());

    Engine::Log::Clear();
    auto second = FileStore::Owned(file);
    EXPECT_FALSE(second->Saving());
    EXPECT_EQ(second->GetInt("Round"), round);
    EXPECT_EQ(Engine::Log::CountStartingWith("Store: another running copy of the app owns"), 1);
    second.reset();
    ASSERT_TRUE(owner.AwaitChange());
    EXPECT_TRUE(owner.Kill());

    // The kill took the lock with it.
    Engine::Log::Clear();
    auto next = FileStore::Owned(file);
    EXPECT_TRUE(next->Saving());
    EXPECT_TRUE(Engine::Log::Lines().empty()) << Engine::Log::Lines().front();
    EXPECT_EQ(next->GetInt("Round"), round);
    EXPECT_GE(next->GetInt("Writes"), 2);
  }
}

}  // namespace
