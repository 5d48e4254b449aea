// StoreFileSystem: the few file operations a FileStore needs, one call per step of an
// atomic replace, so that a test can stop a write between any two steps (or pretend the
// power failed) and check what survives. Every operation throws std::system_error (or
// another std::exception) on failure.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

class StoreFileSystem {
 public:
  using Path = std::filesystem::path;
  virtual ~StoreFileSystem() = default;

  // Thrown by Read when the path holds something that cannot be a store: a folder, a
  // pipe, a device, a file too large.
  class NotAStoreFile : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // An advisory lock, held until it is destroyed or the process ends (however it ends).
  class Lock {
   public:
    virtual ~Lock() = default;
    // False once the locked file is no longer at its path (it or its folder was
    // removed): someone else could lock a new one there.
    virtual bool Held() = 0;
  };

  // The whole file, or none when it does not exist. Never waits on what is at the path,
  // and reads no more than `maxBytes`: anything else than a regular file of at most that
  // size throws NotAStoreFile.
  virtual std::optional<std::string> Read(const Path& file, std::size_t maxBytes) = 0;
  virtual bool Exists(const Path& file) = 0;
  // Makes the folder and its parents where they are missing.
  virtual void CreateFolders(const Path& folder) = 0;

  // Creates a new temporary file beside `file`, under a name that no other writer uses
  // at the same time, and writes `bytes` to it; they may still sit in a buffer. Returns
  // the temporary file's path.
  virtual Path WriteTemporary(const Path& file, const std::string& bytes) = 0;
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
  // Drops the temporary files that writers stopped mid-write (killed, or by a power
  // cut) left beside `file`; keeps the ones this file system is still writing.
  virtual void DiscardTemporaries(const Path& file) = 0;

  // Takes the lock on `file` (made when missing) if no one else holds it; none when
  // someone does.
  virtual std::unique_ptr<Lock> TryLock(const Path& file) = 0;

  // The real file system.
  static std::shared_ptr<StoreFileSystem> Posix();
};

}  // namespace Engine
