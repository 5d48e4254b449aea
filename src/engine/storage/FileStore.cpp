/*
 * Keeps the entries in memory and mirrors them to one file. Opening runs before the base class
 * exists: Open takes the lock when asked, Load decodes the file, and the resulting Opening
 * supplies the entries, the saving flag and the lock. After that each effective change in the base
 * class reaches Changed, which rewrites the whole file through a temporary one. The saving flag
 * decides whether the disk is touched at all; once false it stays false for the life of the
 * object.
 */
#include "engine/storage/FileStore.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/StoreFormat.h"

namespace Engine {
namespace {

const std::string kMemoryOnly = "it is left as it is and changes are kept in memory only";

}  // namespace

// Both arguments are copied, not moved, because Open reads them in the same argument list and the
// order of evaluation is not fixed.
FileStore::FileStore(std::filesystem::path file, std::shared_ptr<StoreFileSystem> files)
    : FileStore(file, files, Open(file, *files, false)) {}

// The entries go straight into the base class without a call to Changed, so opening a store does
// not write it back.
FileStore::FileStore(std::filesystem::path file, std::shared_ptr<StoreFileSystem> files, Opening opening)
    : MemoryStore(std::move(opening.entries)),
      file_(std::move(file)),
      files_(std::move(files)),
      saving_(opening.saving),
      lock_(std::move(opening.lock)) {}

std::shared_ptr<FileStore> FileStore::Owned(std::filesystem::path file, std::shared_ptr<StoreFileSystem> files) {
  Opening opening = Open(file, *files, true);
  return std::shared_ptr<FileStore>(new FileStore(std::move(file), std::move(files), std::move(opening)));
}

std::filesystem::path FileStore::LockFile(const std::filesystem::path& file) {
  auto lock = file;
  lock += ".lock";
  return lock;
}

FileStore::Opening FileStore::Open(const std::filesystem::path& file, StoreFileSystem& files, bool owned) {
  if (!owned) return Load(file, files, true);
  std::unique_ptr<StoreFileSystem::Lock> lock;
  try {
    // The lock file sits in the same folder as the store, so the folder has to exist before the
    // lock can be created, even on a first run.
    files.CreateFolders(file.parent_path());
    lock = files.TryLock(LockFile(file));
    if (!lock) {
      Log::Write("Store: another running copy of the app owns " + file.string() +
                 "; this one shows the progress saved there but saves nothing");
      Opening opening = Load(file, files, false);
      opening.saving = false;
      return opening;
    }
  } catch (const std::exception& e) {
    // Some file systems have no locks; saving without one still beats not saving.
    Log::Write("Store: cannot lock " + LockFile(file).string() + " (" + e.what() + "); going on without the lock");
  }
  // Reached with the lock held or when locking threw, but not when another owner was found: that
  // owner may be in the middle of writing a temporary file.
  try {
    files.DiscardTemporaries(file);
  } catch (const std::exception&) {
    // Leftovers only take room; the store works the same with them.
  }
  Opening opening = Load(file, files, true);
  opening.lock = std::move(lock);
  return opening;
}

// Three outcomes: entries decoded; empty and saving, when the file is missing or was moved aside;
// empty and not saving, when a file stays in place that must not be overwritten.
FileStore::Opening FileStore::Load(const std::filesystem::path& file, StoreFileSystem& files, bool mayKeepAside) {
  Opening opening;
  std::optional<std::string> bytes;
  std::string notAStore;
  try {
    bytes = files.Read(file, StoreFormat::kMaxFileBytes);
  } catch (const StoreFileSystem::NotAStoreFile& e) {
    notAStore = e.what();
  } catch (const std::exception& e) {
    // Not known to be damaged: a later run may read it well, so nothing may replace it.
    Log::Write("Store: cannot read " + file.string() + " (" + e.what() + "); " + kMemoryOnly);
    opening.saving = false;
    return opening;
  }
  if (notAStore.empty()) {
    if (!bytes) return opening;
    if (auto entries = StoreFormat::Decode(*bytes)) {
      opening.entries = std::move(*entries);
      return opening;
    }
    notAStore = file.string() + " is damaged";
  }
  // A reader that does not own the file leaves it to the owner.
  if (!mayKeepAside || !KeepAside(file, files, notAStore)) opening.saving = false;
  return opening;
}

bool FileStore::KeepAside(const std::filesystem::path& file, StoreFileSystem& files, const std::string& why) {
  auto aside = file;
  aside += ".damaged";
  // Looks for a free name, since a rename would replace an earlier damaged copy. With "s.damaged"
  // and "s.damaged.2" both present, n reaches 3 and "s.damaged.3" is used.
  for (int n = 2; files.Exists(aside); ++n) {
    aside = file;
    aside += ".damaged." + std::to_string(n);
  }
  try {
    files.Rename(file, aside);
    Log::Write("Store: " + why + "; kept as " + aside.string() + "; starting empty");
    return true;
  } catch (const std::exception& e) {
    Log::Write("Store: " + why + " and cannot be kept aside (" + e.what() + "); " + kMemoryOnly);
    return false;
  }
}

bool FileStore::LockAgain() {
  const auto lockFile = LockFile(file_);
  try {
    files_->CreateFolders(file_.parent_path());
    if (auto lock = files_->TryLock(lockFile)) {
      lock_ = std::move(lock);
      return true;
    }
  } catch (const std::exception& e) {
    Log::Write("Store: cannot lock " + lockFile.string() + " again (" + e.what() + "); going on without the lock");
    return true;
  }
  Log::Write("Store: another running copy of the app took " + file_.string() +
             " over; changes are kept in memory only");
  saving_ = false;
  lock_.reset();
  return false;
}

void FileStore::Changed() {
  if (!saving_) return;
  // A store without a lock skips this test. Otherwise a lost lock has to be regained before
  // anything is written.
  if (lock_ && !lock_->Held() && !LockAgain()) return;
  const auto folder = file_.parent_path();
  std::filesystem::path temp;
  try {
    const std::string bytes = StoreFormat::Encode(AllEntries());
    // A file the reader would refuse must not replace one it reads.
    if (bytes.size() > StoreFormat::kMaxFileBytes)
      throw std::length_error("the store would have " + std::to_string(bytes.size()) + " bytes, more than the " +
                              std::to_string(StoreFormat::kMaxFileBytes) + " a store may have");
    // Every time: the folder may have been removed since the last change.
    files_->CreateFolders(folder);
    temp = files_->WriteTemporary(file_, bytes);
    files_->Flush(temp);
    files_->Sync(temp);
    files_->Rename(temp, file_);
    // After the rename the temporary name no longer exists, so a failure in SyncFolder must not
    // lead to a Discard of it.
    temp.clear();
    files_->SyncFolder(folder);
  } catch (const std::exception& e) {
    Log::Write("Store: cannot save " + file_.string() + " (" + e.what() + ")");
    if (temp.empty()) return;
    try {
      files_->Discard(temp);
    } catch (const std::exception&) {
      // Nothing more to do: an owning store drops leftovers when it next opens.
    }
  }
}

}  // namespace Engine
