/*
 * Passes each of the store's file operations unchanged to the file system it wraps, apart from the
 * lock. TryLock first looks at a flag fixed at construction, so the answer to who owns the store
 * cannot change during the object's life.
 */
#include "engine/backend/web/PageStoreFiles.h"

#include <utility>

namespace Engine::Web {

PageStoreFiles::PageStoreFiles(std::shared_ptr<StoreFileSystem> inner, bool pageOwnsStore)
    : inner_(std::move(inner)), pageOwnsStore_(pageOwnsStore) {}

std::optional<std::string> PageStoreFiles::Read(const Path& file, std::size_t maxBytes) {
  return inner_->Read(file, maxBytes);
}
bool PageStoreFiles::Exists(const Path& file) { return inner_->Exists(file); }
void PageStoreFiles::CreateFolders(const Path& folder) { inner_->CreateFolders(folder); }
StoreFileSystem::Path PageStoreFiles::WriteTemporary(const Path& file, const std::string& bytes) {
  return inner_->WriteTemporary(file, bytes);
}
void PageStoreFiles::Flush(const Path& file) { inner_->Flush(file); }
void PageStoreFiles::Sync(const Path& file) { inner_->Sync(file); }
void PageStoreFiles::Rename(const Path& from, const Path& to) { inner_->Rename(from, to); }
void PageStoreFiles::SyncFolder(const Path& folder) { inner_->SyncFolder(folder); }
void PageStoreFiles::Discard(const Path& file) { inner_->Discard(file); }
void PageStoreFiles::DiscardTemporaries(const Path& file) { inner_->DiscardTemporaries(file); }

std::unique_ptr<StoreFileSystem::Lock> PageStoreFiles::TryLock(const Path& file) {
  // Refused before the wrapped file system is asked, so a tab without the page's lock does not
  // touch the lock file. An owning tab gets the wrapped answer as it is.
  if (!pageOwnsStore_) return nullptr;
  return inner_->TryLock(file);
}

}  // namespace Engine::Web
