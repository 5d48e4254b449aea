// StoreFileSystem: the few file operations a FileStore needs, one call per step of an
// atomic replace, so that a test can stop a write between any two steps (or pretend the
// power failed) and check what survives. Every operation throws std::system_error (or
// another std::exception) on failure.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class StoreFileSystem {
 public:
  using Path = std::filesystem::path;
  virtual ~StoreFileSystem() = default;

  // The whole file, or none when it does not exist.
  virtual std::optional<std::string> Read(const Path& file) = 0;
  virtual bool Exists(const Path& file) = 0;
  virtual void CreateFolders(const Path& folder) = 0;

  // Creates or truncates `file` and writes `bytes`; they may still sit in a buffer.
  virtual void Write(const Path& file, const std::string& bytes) = 0;
  // Hands the buffered bytes of a written file to the operating system.
  virtual void Flush(const Path& file) = 0;
  // Waits until the file's bytes are on the disk, and closes it.
  virtual void Sync(const Path& file) = 0;
  // Replaces `to` by `from` in one step.
  virtual void Rename(const Path& from, const Path& to) = 0;
  // Waits until the folder's entries (a rename) are on the disk.
  virtual void SyncFolder(const Path& folder) = 0;
  // Drops a file that was being written (after a failure); no error if it is gone.
  virtual void Discard(const Path& file) = 0;

  // The real file system.
  static std::shared_ptr<StoreFileSystem> Posix();
};

}  // namespace Engine
