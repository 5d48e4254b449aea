#include "engine/storage/FileStore.h"

#include "engine/core/Log.h"
#include "engine/storage/StoreFormat.h"

namespace Engine {

FileStore::FileStore(std::filesystem::path file, std::shared_ptr<StoreFileSystem> files)
    : MemoryStore(Open(file, *files)), file_(std::move(file)), files_(std::move(files)) {}

std::filesystem::path FileStore::TemporaryFile() const {
  auto temp = file_;
  temp += ".tmp";
  return temp;
}

MemoryStore::Entries FileStore::Open(const std::filesystem::path& file, StoreFileSystem& files) {
  std::optional<std::string> bytes;
  try {
    bytes = files.Read(file);
  } catch (const std::exception& e) {
    Log::Write("Store: cannot read " + file.string() + " (" + e.what() + "); starting empty");
    return {};
  }
  if (!bytes) return {};
  if (auto entries = StoreFormat::Decode(*bytes)) return *entries;
  KeepAside(file, files);
  return {};
}

void FileStore::KeepAside(const std::filesystem::path& file, StoreFileSystem& files) {
  auto aside = file;
  aside += ".damaged";
  for (int n = 2; files.Exists(aside); ++n) {
    aside = file;
    aside += ".damaged." + std::to_string(n);
  }
  try {
    files.Rename(file, aside);
    Log::Write("Store: " + file.string() + " is damaged; kept as " + aside.string() + "; starting empty");
  } catch (const std::exception& e) {
    Log::Write("Store: " + file.string() + " is damaged and cannot be kept aside (" + e.what() + "); starting empty");
  }
}

void FileStore::Changed() {
  const auto temp = TemporaryFile();
  const auto folder = file_.parent_path();
  try {
    if (!folderReady_) {
      files_->CreateFolders(folder);
      folderReady_ = true;
    }
    files_->Write(temp, StoreFormat::Encode(AllEntries()));
    files_->Flush(temp);
    files_->Sync(temp);
    files_->Rename(temp, file_);
    files_->SyncFolder(folder);
  } catch (const std::exception& e) {
    Log::Write("Store: cannot save " + file_.string() + " (" + e.what() + ")");
    try {
      files_->Discard(temp);
    } catch (const std::exception&) {
      // Nothing more to do: the next change writes the temporary file again.
    }
  }
}

}  // namespace Engine
