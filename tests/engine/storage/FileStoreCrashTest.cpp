// What survives when a write of the store is interrupted between any two of its steps,
// by a crash of the app or by a power cut, on a model disk that keeps apart what the
// app has buffered, what the system holds and what has reached the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"

using Engine::FileStore;
using Engine::MemoryStore;
using Engine::StoreFileSystem;

namespace {

// Not a std::exception, so that the store cannot mistake it for a failed write and
// carry on: the app is gone.
struct SimulatedCrash {};

class ModelDisk : public StoreFileSystem {
 public:
  std::optional<std::string> Read(const Path& file, std::size_t) override {
    auto it = names_.find(file);
    if (it == names_.end()) return std::nullopt;
    return files_[it->second].cached;
  }
  bool Exists(const Path& file) override { return names_.contains(file); }
  void CreateFolders(const Path&) override {}
  Path WriteTemporary(const Path& file, const std::string& bytes) override {
    Step("Write");
    Path temp = file;
    temp += ".tmp-" + std::to_string(files_.size());
    files_.push_back({});
    names_[temp] = files_.size() - 1;
    buffered_[files_.size() - 1] = bytes;
    return temp;
  }
  void Flush(const Path& file) override {
    Step("Flush");
    auto id = names_.at(file);
    files_[id].cached = buffered_[id];
    buffered_.erase(id);
  }
  void Sync(const Path& file) override {
    Step("Sync");
    auto& f = files_[names_.at(file)];
    f.onDisk = f.cached;
  }
  void Rename(const Path& from, const Path& to) override {
    Step("Rename");
    names_[to] = names_.at(from);
    names_.erase(from);
  }
  void SyncFolder(const Path&) override {
    Step("SyncFolder");
    namesOnDisk_ = names_;
  }
  void Discard(const Path& file) override { names_.erase(file); }
  void DiscardTemporaries(const Path& file) override {
    std::erase_if(names_, [&](const auto& name) { return IsTemporary(file, name.first); });
  }
  std::unique_ptr<Lock> TryLock(const Path&) override {
    if (locked_) return nullptr;
    return std::make_unique<ModelLock>(locked_);
  }

  bool HasTemporaries(const Path& file) const {
    return std::any_of(names_.begin(), names_.end(), [&](const auto& name) { return IsTemporary(file, name.first); });
  }

  void CrashBefore(std::string step) { crashBefore_ = std::move(step); }

  // The app dies: its buffers are lost, the system keeps the rest.
  void AppCrash() {
    buffered_.clear();
    crashBefore_.clear();
  }
  // The power fails: only what reached the disk is left. Whether the disk had already
  // taken the latest renames is up to it, so both ways are tried.
  void PowerCut(bool renamesReachedDisk) {
    AppCrash();
    if (!renamesReachedDisk) names_ = namesOnDisk_;
    namesOnDisk_ = names_;
    for (auto& f : files_) f.cached = f.onDisk;
  }

 private:
  class ModelLock : public Lock {
   public:
    explicit ModelLock(bool& locked) : locked_(locked) { locked_ = true; }
    ~ModelLock() override { locked_ = false; }
    bool Held() override { return true; }

   private:
    bool& locked_;
  };
  static bool IsTemporary(const Path& file, const Path& name) {
    return name.string().starts_with(file.string() + ".tmp-");
  }

  struct File {
    std::string cached;  // what the system holds
    std::string onDisk;  // what survives a power cut
  };
  void Step(const std::string& step) {
    if (step == crashBefore_) throw SimulatedCrash{};
  }

  std::vector<File> files_;
  std::map<Path, std::size_t> names_, namesOnDisk_;
  std::map<std::size_t, std::string> buffered_;
  std::string crashBefore_;
  bool locked_ = false;
};

enum class Outcome { AppCrash, PowerCutOldNames, PowerCutNewNames };
enum class Survivor { Old, New };

struct CrashCase {
  const char* point;  // where the write was interrupted
  const char* crashBefore;
  Survivor afterAppCrash;
  Survivor afterPowerCutOldNames;
  Survivor afterPowerCutNewNames;
};

void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.point; }

class FileStoreCrashTest : public testing::TestWithParam<CrashCase> {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }
};

const MemoryStore::Entries kOld{{"LevelStar1", 2}, {"MaxLevel", 3}};
const MemoryStore::Entries kNew{{"LevelStar1", 2}, {"MaxLevel", 4}};

TEST_P(FileStoreCrashTest, OldOrNewValuesSurviveNeverADamagedFile) {
  const auto& c = GetParam();
  const std::filesystem::path file = "/data/tarnvale/progress.store";
  for (Outcome outcome : {Outcome::AppCrash, Outcome::PowerCutOldNames, Outcome::PowerCutNewNames}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    auto disk = std::make_shared<ModelDisk>();
    {
      auto store = FileStore::Owned(file, disk);
      store->SetInt("LevelStar1", 2);
      store->SetInt("MaxLevel", 3);
      disk->CrashBefore(c.crashBefore);
      try {
        store->SetInt("MaxLevel", 4);
      } catch (const SimulatedCrash&) {
      }
    }
    switch (outcome) {
      case Outcome::AppCrash:
        disk->AppCrash();
        break;
      case Outcome::PowerCutOldNames:
        disk->PowerCut(false);
        break;
      case Outcome::PowerCutNewNames:
        disk->PowerCut(true);
        break;
    }
    Survivor expected = outcome == Outcome::AppCrash           ? c.afterAppCrash
                        : outcome == Outcome::PowerCutOldNames ? c.afterPowerCutOldNames
                                                               : c.afterPowerCutNewNames;
    Engine::Log::Clear();
    auto reopened = FileStore::Owned(file, disk);
    EXPECT_EQ(reopened->AllEntries(), expected == Survivor::Old ? kOld : kNew);
    EXPECT_FALSE(disk->Exists(file.string() + ".damaged"));
    EXPECT_TRUE(Engine::Log::Lines().empty());
    // The temporary file of the interrupted write does not pile up.
    EXPECT_FALSE(disk->HasTemporaries(file));
    // And the store goes on working over whatever the crash left behind.
    reopened->SetInt("CurrentLevel", 5);
    EXPECT_EQ(FileStore(file, disk).GetInt("CurrentLevel"), 5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FileStoreCrashTest,
    testing::Values(CrashCase{"AfterTempWrite", "Flush", Survivor::Old, Survivor::Old, Survivor::Old},
                    CrashCase{"AfterFlush", "Sync", Survivor::Old, Survivor::Old, Survivor::Old},
                    CrashCase{"BeforeRename", "Rename", Survivor::Old, Survivor::Old, Survivor::Old},
                    CrashCase{"AfterRename", "SyncFolder", Survivor::New, Survivor::Old, Survivor::New},
                    CrashCase{"Completed", "", Survivor::New, Survivor::New, Survivor::New}),
    [](const testing::TestParamInfo<CrashCase>& param) { return std::string(param.param.point); });

}  // namespace
