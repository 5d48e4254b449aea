/*
 * Carries out the steps of an atomic replace with POSIX calls and stdio. WriteTemporary opens a
 * stream and records it in open_ under its path; Flush and Sync find it there, and Sync closes it
 * and removes the record, so they must run in that order and before the rename. The same map tells
 * DiscardTemporaries which files are still in use. Locks live apart from this map, each owning its
 * own descriptor.
 */
#include "engine/storage/PosixStoreFileSystem.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

// The default argument reads errno at the call, so callers that clean up first save the code and
// pass it in.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error = errno) {
  throw std::system_error(error, std::generic_category(), what + " " + file.string());
}

// Closes a descriptor on every way out, unless it was released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Leaves -1 behind, which the destructor skips, so ownership passes to the caller without a
  // second close.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::string Kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

const std::string kTemporarySuffix = ".tmp";

class FileLock : public StoreFileSystem::Lock {
 public:
  FileLock(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}
  ~FileLock() override { ::close(fd_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Compares device and inode of the path with those of the open descriptor. A lock file deleted
  // and made again has the same name but another inode, so the old lock no longer guards what
  // others would open.
  bool Held() override {
    struct stat atPath = {};
    struct stat locked = {};
    if (::stat(file_.c_str(), &atPath) != 0 || ::fstat(fd_, &locked) != 0) return false;
    return atPath.st_dev == locked.st_dev && atPath.st_ino == locked.st_ino;
  }

 private:
  std::filesystem::path file_;
  int fd_;
};

}  // namespace

std::shared_ptr<StoreFileSystem> StoreFileSystem::Posix() { return std::make_shared<PosixStoreFileSystem>(); }

PosixStoreFileSystem::~PosixStoreFileSystem() {
  for (auto& [path, f] : open_) std::fclose(f);
}

std::optional<std::string> PosixStoreFileSystem::Read(const Path& file, std::size_t maxBytes) {
  // O_NONBLOCK: opening a pipe would otherwise wait for a writer that never comes.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    // What a socket gives: something is there, but not a file.
    if (errno == ENXIO) throw NotAStoreFile(file.string() + " is a socket");
    Fail("cannot open", file);
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) Fail("cannot examine", file);
  if (!S_ISREG(info.st_mode)) throw NotAStoreFile(file.string() + " is " + Kind(info.st_mode));
  const auto tooLarge = [&] {
    return NotAStoreFile(file.string() + " is larger than a store can be (" + std::to_string(maxBytes) + " bytes)");
  };
  // Checked before the reserve below, so a huge file cannot cause a huge allocation.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot read", file);
    if (n == 0) break;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) throw tooLarge();
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

// Looks at a symbolic link itself, not its target, so a dangling link still counts as taking the
// name.
bool PosixStoreFileSystem::Exists(const Path& file) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

void PosixStoreFileSystem::CreateFolders(const Path& folder) {
  // A bare file name has an empty parent path, meaning the current folder, and there is nothing to
  // make.
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw std::system_error(ec, "cannot create " + folder.string());
}

std::FILE* PosixStoreFileSystem::Open(const Path& file) {
  auto it = open_.find(file);
  if (it == open_.end()) Fail("not being written:", file, EBADF);
  return it->second;
}

StoreFileSystem::Path PosixStoreFileSystem::WriteTemporary(const Path& file, const std::string& bytes) {
  std::string name = file.string() + kTemporarySuffix + "-XXXXXX";
  // mkostemp replaces the six X characters inside name, so from here on name is the real path of
  // the file.
  Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
  if (fd.Get() < 0) Fail("cannot create a temporary file for", file);
  std::FILE* f = ::fdopen(fd.Get(), "wb");
  if (!f) {
    int error = errno;
    ::unlink(name.c_str());
    Fail("cannot open", name, error);
  }
  // The stream now owns the descriptor and fclose will close it; keeping it here as well would
  // close it twice.
  fd.Release();
  // Recorded before the bytes are written, so a stream whose write fails is still closed by the
  // destructor.
  open_[name] = f;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) Fail("cannot write", name);
  return name;
}

void PosixStoreFileSystem::Flush(const Path& file) {
  if (std::fflush(Open(file)) != 0) Fail("cannot flush", file);
}

// fsync covers only what the system already has, so Flush must come first. The stream is closed
// and forgotten even when fsync fails, and both error codes are saved before either is thrown; the
// sync error wins.
void PosixStoreFileSystem::Sync(const Path& file) {
  std::FILE* f = Open(file);
  int syncError = ::fsync(::fileno(f)) == 0 ? 0 : errno;
  int closeError = std::fclose(f) == 0 ? 0 : errno;
  open_.erase(file);
  if (syncError) Fail("cannot sync", file, syncError);
  if (closeError) Fail("cannot close", file, closeError);
}

void PosixStoreFileSystem::Rename(const Path& from, const Path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from.string() + " to", to);
}

void PosixStoreFileSystem::SyncFolder(const Path& folder) {
  Path dir = folder.empty() ? Path(".") : folder;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("cannot open folder", dir);
  int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (error) Fail("cannot sync folder", dir, error);
}

void PosixStoreFileSystem::Discard(const Path& file) {
  // A file that Sync has already closed has no record here and is simply removed.
  if (auto it = open_.find(file); it != open_.end()) {
    std::fclose(it->second);
    open_.erase(it);
  }
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

// For "progress.store" this accepts "progress.store.tmp" and "progress.store.tmp-a1B2c3", but not
// "progress.store.tmpx".
bool PosixStoreFileSystem::IsTemporaryOf(const Path& file, const std::string& name) {
  const std::string stem = file.filename().string() + kTemporarySuffix;
  return name == stem || name.starts_with(stem + "-");
}

void PosixStoreFileSystem::DiscardTemporaries(const Path& file) {
  const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  if (ec) Fail("cannot list", folder, ec.value());
  for (; it != end; it.increment(ec)) {
    // Built from the parent path of file, not from the listed path: for a bare name the listing
    // gives "./x.tmp-…", which would not match the key "x.tmp-…" in open_.
    const Path found = file.parent_path() / it->path().filename();
    if (!IsTemporaryOf(file, found.filename().string()) || open_.contains(found)) continue;
    std::error_code removeError;
    // remove returns false without an error when the file is already gone, which is fine here.
    if (!std::filesystem::remove(found, removeError) && removeError) Fail("cannot remove", found, removeError.value());
  }
  if (ec) Fail("cannot list", folder, ec.value());
}

std::unique_ptr<StoreFileSystem::Lock> PosixStoreFileSystem::TryLock(const Path& file) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
  if (fd.Get() < 0) Fail("cannot open", file);
  // flock, not fcntl: its lock belongs to this open file, so it is not dropped when some
  // other descriptor of the same file in the process is closed.
  while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    // Held by someone else is a normal answer, not a failure; the descriptor closes itself on
    // return.
    if (errno == EWOULDBLOCK) return nullptr;
    if (errno != EINTR) Fail("cannot lock", file);
  }
  return std::make_unique<FileLock>(file, fd.Release());
}

}  // namespace Engine
