#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/StoreFormat.h"
#include "support/TempDir.h"

using Engine::FileStore;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using TestSupport::TempDir;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class FileStoreTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }
  TempDir dir;
  std::filesystem::path file = dir / "data/tarnvale/progress.store";
};

TEST_F(FileStoreTest, EveryChangeIsOnDiskBeforeTheCallReturns) {
  FileStore store(file);
  EXPECT_FALSE(store.HasKey("MaxLevel"));
  EXPECT_EQ(store.GetInt("MaxLevel", 1), 1);
  store.SetInt("MaxLevel", 6);
  store.SetInt("LevelStar5", 3);
  store.SetInt("FreeModeTutorial", 1);
  // A second store on the same file sees each change at once, with no save or close.
  EXPECT_EQ(FileStore(file).AllEntries(),
            (Engine::MemoryStore::Entries{{"FreeModeTutorial", 1}, {"LevelStar5", 3}, {"MaxLevel", 6}}));
  store.DeleteKey("LevelStar5");
  EXPECT_FALSE(FileStore(file).HasKey("LevelStar5"));
  EXPECT_EQ(FileStore(file).GetInt("MaxLevel"), 6);
  store.DeleteAll();
  EXPECT_TRUE(FileStore(file).AllEntries().empty());
  // The folders were made on the first write; no temporary file is left behind.
  EXPECT_THAT(FilesIn(file.parent_path()), ElementsAre("progress.store"));
  EXPECT_TRUE(Engine::Log::Lines().empty());
}

TEST_F(FileStoreTest, DamagedOrForeignFileIsKeptAsideAndTheStoreStartsEmpty) {
  std::string good = Engine::StoreFormat::Encode({{"MaxLevel", 9}});
  std::string damaged = good;
  damaged[damaged.size() / 2] ^= 0x10;
  dir.Write("data/tarnvale/progress.store", damaged);

  FileStore store(file);
  EXPECT_TRUE(store.AllEntries().empty());
  EXPECT_THAT(FilesIn(file.parent_path()), ElementsAre("progress.store.damaged"));
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
  ASSERT_EQ(Engine::Log::Lines().size(), 1u);
  EXPECT_THAT(Engine::Log::Lines()[0], HasSubstr("progress.store is damaged; kept as"));

  // The app goes on: the store writes a fresh file.
  store.SetInt("MaxLevel", 2);
  EXPECT_EQ(FileStore(file).GetInt("MaxLevel"), 2);

  // A second bad file does not replace the first one kept aside.
  dir.Write("data/tarnvale/progress.store", "<html>not a store</html>");
  EXPECT_TRUE(FileStore(file).AllEntries().empty());
  EXPECT_THAT(FilesIn(file.parent_path()), ElementsAre("progress.store.damaged", "progress.store.damaged.2"));
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
}

TEST_F(FileStoreTest, FailedWriteIsLoggedAndTheValuesStayInMemory) {
  dir.Write("blocked", "a file where the folder should be");
  FileStore store(dir / "blocked/progress.store");
  store.SetInt("MaxLevel", 4);
  EXPECT_EQ(store.GetInt("MaxLevel"), 4);
  // The path cannot even be read; both the read and the write say so.
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre(HasSubstr("Store: cannot read"), HasSubstr("Store: cannot save")));
}

TEST_F(FileStoreTest, UnchangedValuesAreNotWrittenAgain) {
  FileStore store(file);
  store.SetInt("MaxLevel", 3);
  auto written = std::filesystem::last_write_time(file);
  std::filesystem::last_write_time(file, written - std::chrono::hours(1));
  store.SetInt("MaxLevel", 3);
  store.DeleteKey("Absent");
  EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1));
}

TEST_F(FileStoreTest, OverlongKeyIsRefusedAndTheFileStaysReadable) {
  FileStore store(file);
  Engine::MemoryStore memory;
  const std::string longest(Engine::Store::kMaxKeyLength, 'k');
  const std::string overlong = "LevelStar" + std::string(Engine::Store::kMaxKeyLength, '7');
  for (Engine::Store* s : std::initializer_list<Engine::Store*>{&store, &memory}) {
    s->SetInt("MaxLevel", 6);
    s->SetInt(longest, 1);
    EXPECT_THAT(
        [&] { s->SetInt(overlong, 2); },
        testing::ThrowsMessage<std::invalid_argument>(
            AllOf(HasSubstr("\"LevelStar777"), HasSubstr(std::to_string(overlong.size())), Not(HasSubstr(overlong)))));
    EXPECT_FALSE(s->HasKey(overlong));
  }
  FileStore reopened(file);
  EXPECT_EQ(reopened.AllEntries(), (Engine::MemoryStore::Entries{{longest, 1}, {"MaxLevel", 6}}));
  EXPECT_TRUE(Engine::Log::Lines().empty()) << Engine::Log::Lines().front();
}

}  // namespace
