// FileStore: a Store kept in one small file. Every change is written through before the
// call returns, by an atomic replace: write a temporary file of its own next to it (so
// that two writers never share one), flush and sync it, rename it over the old file,
// sync the folder. A crash or a power cut at any point leaves either the old or the new
// file, never a damaged one. A folder removed while the store is in use is made again
// by the next change.
//
// A file that is damaged or not a store file at all (a folder, a pipe, a device, a file
// far too large) is kept aside (renamed to "<file>.damaged", or "<file>.damaged.2" and
// so on), the store starts empty and the app goes on. A file that is there but cannot be
// read (no permission, a disk error) is left as it is and never written over: the store
// starts empty and keeps its changes in memory. A write that fails is written to the
// log; the values stay in memory.
//
// The app's store is Owned: one running app at a time owns the file, by an advisory
// lock on "<file>.lock"; a second one shows the progress saved there but saves nothing.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/MemoryStore.h"
#include "engine/storage/StoreFileSystem.h"

namespace Engine {

class FileStore : public MemoryStore {
 public:
  // A store on `file` that takes no lock: it writes whether or not others use the file.
  explicit FileStore(std::filesystem::path file, std::shared_ptr<StoreFileSystem> files = StoreFileSystem::Posix());

  // The store of the one running app that owns `file`: it holds the lock while it lives
  // and drops the temporary files that writers stopped mid-write left behind. When
  // another running app holds the lock, the store reads the file, changes nothing on
  // disk and says so in the log.
  static std::shared_ptr<FileStore> Owned(std::filesystem::path file,
                                          std::shared_ptr<StoreFileSystem> files = StoreFileSystem::Posix());
  static std::filesystem::path LockFile(const std::filesystem::path& file);

  const std::filesystem::path& File() const { return file_; }
  // False when changes stay in memory for the rest of the run: the file could not be
  // read, or another running app owns it.
  bool Saving() const { return saving_; }

 protected:
  void Changed() override;

 private:
  struct Opening {
    Entries entries;
    bool saving = true;
    std::unique_ptr<StoreFileSystem::Lock> lock;
  };
  FileStore(std::filesystem::path file, std::shared_ptr<StoreFileSystem> files, Opening opening);

  static Opening Open(const std::filesystem::path& file, StoreFileSystem& files, bool owned);
  static Opening Load(const std::filesystem::path& file, StoreFileSystem& files, bool mayKeepAside);
  static bool KeepAside(const std::filesystem::path& file, StoreFileSystem& files, const std::string& why);
  // After the lock file went away with its folder: takes a new lock, or stops saving
  // when another app was quicker. False when this store must not write.
  bool LockAgain();

  std::filesystem::path file_;
  std::shared_ptr<StoreFileSystem> files_;
  bool saving_;
  std::unique_ptr<StoreFileSystem::Lock> lock_;
};

}  // namespace Engine
