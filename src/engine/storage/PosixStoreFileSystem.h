// PosixStoreFileSystem: StoreFileSystem on the real disk, with stdio buffers, fsync on
// the file and on its folder, temporary files from mkstemp and flock for the lock.
#pragma once

#include <cstdio>
#include <map>

#include "engine/storage/StoreFileSystem.h"

namespace Engine {

class PosixStoreFileSystem : public StoreFileSystem {
 public:
  PosixStoreFileSystem() = default;
  ~PosixStoreFileSystem() override;
  PosixStoreFileSystem(const PosixStoreFileSystem&) = delete;
  PosixStoreFileSystem& operator=(const PosixStoreFileSystem&) = delete;

  std::optional<std::string> Read(const Path& file, std::size_t maxBytes) override;
  bool Exists(const Path& file) override;
  void CreateFolders(const Path& folder) override;
  Path WriteTemporary(const Path& file, const std::string& bytes) override;
  void Flush(const Path& file) override;
  void Sync(const Path& file) override;
  void Rename(const Path& from, const Path& to) override;
  void SyncFolder(const Path& folder) override;
  void Discard(const Path& file) override;
  void DiscardTemporaries(const Path& file) override;
  std::unique_ptr<Lock> TryLock(const Path& file) override;

  // Whether `name` is the name of a temporary file written beside `file` (also the
  // single fixed one that earlier versions used).
  static bool IsTemporaryOf(const Path& file, const std::string& name);

 private:
  std::FILE* Open(const Path& file);
  std::map<Path, std::FILE*> open_;  // written, not yet synced
};

}  // namespace Engine
