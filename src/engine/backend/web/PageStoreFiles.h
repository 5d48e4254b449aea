// PageStoreFiles: the progress store's file operations on a web page. Every tab of the
// page has a copy of the kept folder of its own in memory, and Emscripten's file locks
// always succeed, so the store's lock file cannot tell a second copy of the app. The
// page takes a lock of the browser's instead, held for the life of its tab (web/page.js):
// the store's lock is granted exactly when the page holds that one. A second tab then
// shows the progress saved but saves nothing, as a second copy of the desktop app does,
// and never writes its older copy of the folder over the first tab's.
#pragma once

#include <memory>

#include "engine/storage/StoreFileSystem.h"

namespace Engine::Web {

class PageStoreFiles final : public StoreFileSystem {
 public:
  PageStoreFiles(std::shared_ptr<StoreFileSystem> inner, bool pageOwnsStore);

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
  // None when another tab owns the store.
  std::unique_ptr<Lock> TryLock(const Path& file) override;

 private:
  std::shared_ptr<StoreFileSystem> inner_;
  bool pageOwnsStore_;
};

}  // namespace Engine::Web
