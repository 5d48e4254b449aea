#include "engine/storage/PosixStoreFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {
namespace {
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error = errno) {
  throw std::system_error(error, std::generic_category(), what + " " + file.string());
}
}  // namespace

std::shared_ptr<StoreFileSystem> StoreFileSystem::Posix() { return std::make_shared<PosixStoreFileSystem>(); }

PosixStoreFileSystem::~PosixStoreFileSystem() {
  for (auto& [path, f] : open_) std::fclose(f);
}

std::optional<std::string> PosixStoreFileSystem::Read(const Path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", file);
  }
  std::string bytes;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      Fail("cannot read", file, error);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool PosixStoreFileSystem::Exists(const Path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

void PosixStoreFileSystem::CreateFolders(const Path& folder) {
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

void PosixStoreFileSystem::Write(const Path& file, const std::string& bytes) {
  Discard(file);
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) Fail("cannot create", file);
  open_[file] = f;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) Fail("cannot write", file);
}

void PosixStoreFileSystem::Flush(const Path& file) {
  if (std::fflush(Open(file)) != 0) Fail("cannot flush", file);
}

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
  if (auto it = open_.find(file); it != open_.end()) {
    std::fclose(it->second);
    open_.erase(it);
  }
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

}  // namespace Engine
