/*
 * Runs FileStore against real files in a temporary folder and checks what is on disk, in memory
 * and in the log after each step. To see what was saved, the tests open another FileStore on the
 * same path instead of trusting the store that wrote it. A plainly constructed store takes no
 * ownership, while one from FileStore::Owned also claims a lock file and gives up saving when
 * another owner has it. Trouble shows in two ways: a line in Engine::Log, whose exact number of
 * lines is often checked, and Saving() turning false when changes are kept in memory only.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PosixStoreFileSystem.h"
#include "engine/storage/StoreFormat.h"
#include "support/TempDir.h"

using Engine::FileStore;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using TestSupport::TempDir;

namespace {

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, which fails a comparison with saved contents instead of throwing.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The iterator gives entries in no fixed order, so the names are sorted to let ElementsAre list
// them. Folders, pipes and links count too, and a missing folder throws.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The log outlives a single test, so the application is reset on both sides of each one; otherwise
// a line logged earlier would break the checks for an empty log or exactly one line.
class FileStoreTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }
  TempDir dir;
  // Must stay below dir, which its initializer uses. Neither folder above the file exists at
  // first, so a store has to make both.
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
  // The file is 32 bytes: 16 for marker, count and checksum, 16 for the entry. The flipped bit is
  // in byte 16, the first letter of the key, so the layout is still well formed and only the
  // checksum gives the damage away.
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
  // Opening the store and listing it is enough to move the bad file aside; no change has to be
  // made first.
  EXPECT_TRUE(FileStore(file).AllEntries().empty());
  EXPECT_THAT(FilesIn(file.parent_path()), ElementsAre("progress.store.damaged", "progress.store.damaged.2"));
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
}

TEST_F(FileStoreTest, FailedWriteIsLoggedAndTheValuesStayInMemory) {
  FileStore store(file);
  store.SetInt("MaxLevel", 3);
  // A plain file in place of the folder makes the write fail for every user, root included, which
  // taking away permissions would not.
  std::filesystem::remove_all(file.parent_path());
  dir.Write("data/tarnvale", "a file where the folder should be");
  store.SetInt("MaxLevel", 4);
  EXPECT_EQ(store.GetInt("MaxLevel"), 4);
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre(HasSubstr("Store: cannot save")));
  // Nothing is left behind by the failed write, and the next one that can succeed does.
  EXPECT_THAT(FilesIn(dir / "data"), ElementsAre("tarnvale"));
  std::filesystem::remove(dir / "data/tarnvale");
  // A save writes the whole set of entries, not just the changed one, so MaxLevel 4, whose own
  // write failed, reaches the disk along with this key.
  store.SetInt("LevelStar1", 1);
  EXPECT_EQ(FileStore(file).AllEntries(), (Engine::MemoryStore::Entries{{"LevelStar1", 1}, {"MaxLevel", 4}}));
}

TEST_F(FileStoreTest, RemovedFolderIsMadeAgainByTheNextChange) {
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned" : "not owned");
    auto store = owned ? FileStore::Owned(file) : std::make_shared<FileStore>(file);
    store->SetInt("MaxLevel", 3);
    std::filesystem::remove_all(dir / "data");
    // The file with MaxLevel is gone, so the 3 expected below can only come from the store's
    // memory.
    store->SetInt("LevelStar1", 2);
    EXPECT_EQ(FileStore(file).AllEntries(), (Engine::MemoryStore::Entries{{"LevelStar1", 2}, {"MaxLevel", 3}}));
    // The streamed front() runs only when the check fails, that is when there is a line to show.
    EXPECT_TRUE(Engine::Log::Lines().empty()) << Engine::Log::Lines().front();
    // The owner's lock went with the folder; it holds a new one.
    if (owned) {
      // Asking for a second owner is the probe: it is refused only if the first store holds a lock
      // in the remade folder.
      EXPECT_FALSE(FileStore::Owned(file)->Saving());
    }
    store.reset();
    std::filesystem::remove_all(dir / "data");
    // The refused owner above logs a line, which must not be carried into another pass.
    Engine::Log::Clear();
  }
}

// The real disk, except that reading fails as a refused permission, a disk error or a
// lack of memory would.
class UnreadableDisk : public Engine::PosixStoreFileSystem {
 public:
  // The callable is expected to throw; the empty result in Read is reached only if it returns.
  explicit UnreadableDisk(std::function<void()> fail) : fail_(std::move(fail)) {}
  std::optional<std::string> Read(const Path&, std::size_t) override {
    fail_();
    return std::nullopt;
  }

 private:
  std::function<void()> fail_;
};

TEST_F(FileStoreTest, FileThatCannotBeReadIsNeverWrittenOver) {
  const std::string saved = Engine::StoreFormat::Encode({{"LevelStar1", 3}, {"MaxLevel", 9}});
  // Both system_error and bad_alloc are here because the store has to treat them alike: whatever
  // stopped the read, the contents are unknown and must not be replaced.
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"no permission", [] { throw std::system_error(EACCES, std::generic_category(), "cannot open"); }},
      {"disk error", [] { throw std::system_error(EIO, std::generic_category(), "cannot read"); }},
      {"no memory", [] { throw std::bad_alloc(); }},
  };
  for (const auto& [what, fail] : failures)
    for (bool owned : {false, true}) {
      SCOPED_TRACE(std::string(what) + (owned ? ", owned" : ""));
      // Each pass logs its own line, and the check below wants exactly one.
      Engine::Log::Clear();
      dir.Write("data/tarnvale/progress.store", saved);
      auto disk = std::make_shared<UnreadableDisk>(fail);
      auto store = owned ? FileStore::Owned(file, disk) : std::make_shared<FileStore>(file, disk);
      // Holding the lock is not enough: an owner that could not read the file does not save
      // either.
      EXPECT_FALSE(store->Saving());
      EXPECT_THAT(Engine::Log::Lines(), ElementsAre(AllOf(HasSubstr("Store: cannot read"),
                                                          HasSubstr("left as it is and changes are kept in memory"))));
      // The run goes on with what it has; the file keeps every level and star.
      store->SetInt("MaxLevel", 1);
      EXPECT_EQ(store->GetInt("MaxLevel"), 1);
      store->DeleteAll();
      EXPECT_EQ(ReadFile(file), saved);
      // Nothing kept aside, no temporary file left.
      EXPECT_THAT(FilesIn(file.parent_path()), testing::IsSubsetOf({"progress.store", "progress.store.lock"}));
      store.reset();
      // Opened without the failing disk, the same file still gives 9, not the 1 set above.
      EXPECT_EQ(FileStore(file).GetInt("MaxLevel"), 9);
    }
}

// Made at the store's path by a slip of a user or a tool; the store must neither wait
// on them nor read them whole.
struct SpecialFile {
  // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* what;
  // Called with a path where nothing exists yet, inside a folder that does.
  std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument lookup and would otherwise print the raw bytes of the struct.
void PrintTo(const SpecialFile& c, std::ostream* os) { *os << c.what; }

class FileStoreSpecialFileTest : public FileStoreTest, public testing::WithParamInterface<SpecialFile> {};

TEST_P(FileStoreSpecialFileTest, IsKeptAsideWithoutWaitingOrReadingItWhole) {
  // No store has written yet, so the folder has to be made by hand.
  std::filesystem::create_directories(file.parent_path());
  GetParam().make(file);
  // Looks at the link itself; following it would report the device behind it.
  const auto type = std::filesystem::symlink_status(file).type();

  // A plain blocking open of a pipe with no writer would hang here, and reading /dev/zero would
  // never end.
  FileStore store(file);
  EXPECT_TRUE(store.AllEntries().empty());
  // Unlike a file that cannot be read, one kept aside leaves the path free, so the store goes on
  // saving.
  EXPECT_TRUE(store.Saving());
  EXPECT_THAT(FilesIn(file.parent_path()), ElementsAre("progress.store.damaged"));
  // The same type under the new name shows that the thing itself was moved, not its contents
  // copied.
  EXPECT_EQ(std::filesystem::symlink_status(file.string() + ".damaged").type(), type);
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre(HasSubstr("; kept as " + file.string() + ".damaged")));

  store.SetInt("MaxLevel", 2);
  EXPECT_EQ(FileStore(file).GetInt("MaxLevel"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileStoreSpecialFileTest,
    testing::Values(
        SpecialFile{"Pipe", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        SpecialFile{"LinkToDevZero",
                    [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); }},
        SpecialFile{"Folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
        SpecialFile{"GigabyteFile",
                    [](const std::filesystem::path& f) {
                      // Makes the empty file first, as resize_file works only on one that exists.
                      std::ofstream{f};
                      // Sparse: it takes no room on the disk.
                      std::filesystem::resize_file(f, std::uintmax_t{1} << 30);
                    }}),
    [](const testing::TestParamInfo<SpecialFile>& param) { return std::string(param.param.what); });

TEST_F(FileStoreTest, OverlongKeyIsRefusedAndTheFileStaysReadable) {
  FileStore store(file);
  Engine::MemoryStore memory;
  const std::string longest(Engine::Store::kMaxKeyLength, 'k');
  // Nine characters past the limit, while the key above is exactly at it and must be accepted.
  const std::string overlong = "LevelStar" + std::string(Engine::Store::kMaxKeyLength, '7');
  // Both stores are driven through the base class, as the limit holds for each of them.
  for (Engine::Store* s : std::initializer_list<Engine::Store*>{&store, &memory}) {
    s->SetInt("MaxLevel", 6);
    s->SetInt(longest, 1);
    // The message shows the start of the key and its length but never the whole key. The refusal
    // has to come before any change, since the key must be absent from memory and file afterwards.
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

TEST_F(FileStoreTest, StoreThatWouldOutgrowTheReaderIsNotWritten) {
  // Just under the size a reader takes: as many entries with long keys as fit.
  Engine::MemoryStore::Entries entries;
  // One entry: 4 bytes of key length, 4000 of key and 4 of value. The key length must stay within
  // Store::kMaxKeyLength, or SetInt below would throw instead of failing to save.
  const std::size_t entryBytes = 8 + 4000;
  // The 8 + 8 are the marker, then count and checksum. An entry is added only while the file
  // including it still fits; the four-digit number keeps the keys distinct and 4000 long for up to
  // 9000 entries.
  for (std::size_t i = 0; 8 + 8 + (entries.size() + 1) * entryBytes <= Engine::StoreFormat::kMaxFileBytes; ++i)
    entries.emplace(std::to_string(1000 + i) + std::string(3996, 'k'), 1);
  const std::string nearlyFull = Engine::StoreFormat::Encode(entries);
  // Guards the setup: one more entry of this size must be too much.
  ASSERT_GT(nearlyFull.size() + entryBytes, Engine::StoreFormat::kMaxFileBytes);
  dir.Write("data/tarnvale/progress.store", nearlyFull);

  FileStore store(file);
  // The nearly full file still loads, so the failure below is one of writing alone.
  ASSERT_EQ(store.AllEntries(), entries);
  store.SetInt(std::string(4000, 'x'), 1);
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre(AllOf(HasSubstr("Store: cannot save"), HasSubstr("bytes, more than"))));
  EXPECT_EQ(ReadFile(file), nearlyFull);
  EXPECT_THAT(FilesIn(file.parent_path()), ElementsAre("progress.store"));
}

TEST_F(FileStoreTest, SecondOwnerShowsTheProgressButSavesNothing) {
  auto first = FileStore::Owned(file);
  first->SetInt("MaxLevel", 5);
  first->SetInt("LevelStar4", 2);

  auto second = FileStore::Owned(file);
  EXPECT_FALSE(second->Saving());
  // Being refused ownership does not stop a store from loading what the owner has saved.
  EXPECT_EQ(second->GetInt("MaxLevel"), 5);
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre(HasSubstr("another running copy of the app owns " + file.string())));
  second->SetInt("MaxLevel", 1);
  second->DeleteAll();
  first->SetInt("LevelStar5", 3);
  // Neither the 1 nor the DeleteAll of the second store got through, and the owner's later write
  // lost nothing.
  EXPECT_EQ(FileStore(file).AllEntries(),
            (Engine::MemoryStore::Entries{{"LevelStar4", 2}, {"LevelStar5", 3}, {"MaxLevel", 5}}));

  // A damaged file is the owner's to keep aside, not a second copy's.
  dir.Write("data/tarnvale/progress.store", "damaged");
  EXPECT_TRUE(FileStore::Owned(file)->AllEntries().empty());
  EXPECT_EQ(ReadFile(file), "damaged");

  // Once the owner is gone, the next one saves.
  first.reset();
  second.reset();
  Engine::Log::Clear();
  // Closing the first owner wrote nothing, so the damaged bytes are still there for the third to
  // move aside. There is then no progress.store until its first change.
  auto third = FileStore::Owned(file);
  EXPECT_TRUE(third->Saving());
  EXPECT_THAT(FilesIn(file.parent_path()), ElementsAre("progress.store.damaged", "progress.store.lock"));
}

// Differs from a removed folder, where nobody else had claimed the file and the owner could lock
// it again. Here a new owner exists, so the old one has to give way.
TEST_F(FileStoreTest, OwnerThatLostItsLockFileToAnotherStopsSaving) {
  auto first = FileStore::Owned(file);
  first->SetInt("MaxLevel", 5);
  std::filesystem::remove(FileStore::LockFile(file));
  // Another copy starts and finds no lock to respect.
  auto second = FileStore::Owned(file);
  ASSERT_TRUE(second->Saving());
  second->SetInt("MaxLevel", 6);

  Engine::Log::Clear();
  // This change stays in memory; writing it would put MaxLevel back from 6 to 5 in the new owner's
  // file.
  first->SetInt("LevelStar1", 1);
  EXPECT_FALSE(first->Saving());
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre(HasSubstr("took " + file.string() + " over")));
  EXPECT_EQ(FileStore(file).AllEntries(), (Engine::MemoryStore::Entries{{"MaxLevel", 6}}));
}

TEST_F(FileStoreTest, OwnerDropsTheTemporaryFilesOfInterruptedWrites) {
  FileStore{file}.SetInt("MaxLevel", 2);
  const auto folder = file.parent_path();
  // Only the first two names are the store's own temporary files. The others come close on
  // purpose: a longer suffix without the dash, a file kept aside, and another store's temporary
  // file.
  for (const char* name : {"progress.store.tmp-Ab12Cd", "progress.store.tmp", "progress.store.tmpfile",
                           "progress.store.damaged", "other.store.tmp-Ab12Cd"})
    dir.Write(std::filesystem::path("data/tarnvale") / name, "left over");

  // A store that does not own the file may not know whose they are.
  FileStore{file}.SetInt("MaxLevel", 3);
  // The store file and the five left over.
  EXPECT_EQ(FilesIn(folder).size(), 6u);

  // Taking ownership is what clears them away; no change is needed.
  auto owner = FileStore::Owned(file);
  EXPECT_EQ(owner->GetInt("MaxLevel"), 3);
  EXPECT_THAT(FilesIn(folder), ElementsAre("other.store.tmp-Ab12Cd", "progress.store", "progress.store.damaged",
                                           "progress.store.lock", "progress.store.tmpfile"));
}

TEST_F(FileStoreTest, UnchangedValuesAreNotWrittenAgain) {
  FileStore store(file);
  store.SetInt("MaxLevel", 3);
  auto written = std::filesystem::last_write_time(file);
  // Moved back an hour so that a rewrite would show even where file times are coarse.
  std::filesystem::last_write_time(file, written - std::chrono::hours(1));
  store.SetInt("MaxLevel", 3);
  // Deleting a key that is not there counts as no change.
  store.DeleteKey("Absent");
  EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1));
}

}  // namespace
