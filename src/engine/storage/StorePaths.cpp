/*
 * Works out where the app's files belong under the XDG folder rules: the environment variable if
 * it holds an absolute path, otherwise a fixed folder under the user's home. It only builds paths
 * and creates nothing on disk.
 */
#include "engine/storage/StorePaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf may give -1 for no fixed limit; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry yields 0 with found left null, so both are tested. pw_dir points into
  // buffer, and the return copies it into a path before buffer goes away.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return found->pw_dir;
  throw std::runtime_error("No home folder: HOME is not set and the user has no entry in the password database.");
}

std::filesystem::path AppFolder(const std::string& appFolderName, const char* variable,
                                const std::filesystem::path& inHome) {
  // The name must be a single path component; a slash or ".." could lead out of the base folder.
  if (appFolderName.empty() || appFolderName == "." || appFolderName == ".." ||
      appFolderName.find('/') != std::string::npos)
    throw std::invalid_argument("\"" + appFolderName + "\" is not the name of a data folder");
  // A relative XDG_DATA_HOME or XDG_CONFIG_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') return std::filesystem::path(xdg) / appFolderName;
  return HomeFolder() / inHome / appFolderName;
}

}  // namespace

std::filesystem::path StorePaths::DataFolder(const std::string& appFolderName) {
  return AppFolder(appFolderName, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path StorePaths::ConfigFolder(const std::string& appFolderName) {
  return AppFolder(appFolderName, "XDG_CONFIG_HOME", ".config");
}

// With HOME=/home/u, no XDG_DATA_HOME and the name "Game", this gives
// /home/u/.local/share/Game/progress.store.
std::filesystem::path StorePaths::DesktopStoreFile(const std::string& appFolderName) {
  return DataFolder(appFolderName) / "progress.store";
}

}  // namespace Engine
