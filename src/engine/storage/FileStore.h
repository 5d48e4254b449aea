// FileStore: a Store kept in one small file. Every change is written through before the
// call returns, by an atomic replace: write a temporary file next to it, flush and sync
// it, rename it over the old file, sync the folder. A crash or a power cut at any point
// leaves either the old or the new file, never a damaged one.
//
// A file that is damaged or not a store file at all is kept aside (renamed to
// "<file>.damaged", or "<file>.damaged.2" and so on), the store starts empty and the app
// goes on. A write that fails is written to the log; the values stay in memory.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/MemoryStore.h"
#include "engine/storage/StoreFileSystem.h"

namespace Engine {

class FileStore : public MemoryStore {
 public:
  explicit FileStore(std::filesystem::path file, std::shared_ptr<StoreFileSystem> files = StoreFileSystem::Posix());

  const std::filesystem::path& File() const { return file_; }
  std::filesystem::path TemporaryFile() const;

 protected:
  void Changed() override;

 private:
  static MemoryStore::Entries Open(const std::filesystem::path& file, StoreFileSystem& files);
  static void KeepAside(const std::filesystem::path& file, StoreFileSystem& files);

  std::filesystem::path file_;
  std::shared_ptr<StoreFileSystem> files_;
  bool folderReady_ = false;
};

}  // namespace Engine
