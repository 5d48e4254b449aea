/*
 * Finds the running program through the /proc link of its process and derives the asset folders
 * from its path.
 */
#include "engine/resources/InstallLayout.h"

#include <system_error>

namespace Engine::InstallLayout {

namespace fs = std::filesystem;

std::optional<fs::path> Executable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe;
}

std::optional<std::vector<fs::path>> AssetRoots(const fs::path& executable, const fs::path& dataFolder) {
  if (executable.empty() || dataFolder.empty()) return std::nullopt;
  // "/opt/x/bin/app" with "../share/app" gives "/opt/x/share/app"; an absolute data folder
  // replaces the program's folder altogether.
  const fs::path data = (executable.parent_path() / dataFolder).lexically_normal();
  std::error_code ec;
  if (!fs::is_directory(data / kAssetsFolder, ec)) return std::nullopt;
  return std::vector<fs::path>{data / kAssetsFolder, data / kGeneratedFolder};
}

}  // namespace Engine::InstallLayout
