// StorePaths: where a desktop app keeps its data, after the XDG base directory rules: the
// app's folder (named by the app, "myapp") in $XDG_DATA_HOME when XDG_DATA_HOME is set to
// an absolute path, otherwise in $HOME/.local/share (HOME falling back to the user's
// entry in the password database); and its settings in the same way in $XDG_CONFIG_HOME
// or $HOME/.config.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class StorePaths {
 public:
  // Throws std::invalid_argument for an empty name or one that is not a single folder
  // name, which would put the app's files among everyone else's.
  static std::filesystem::path DataFolder(const std::string& appFolderName);
  static std::filesystem::path ConfigFolder(const std::string& appFolderName);
  // The progress store of the desktop app.
  static std::filesystem::path DesktopStoreFile(const std::string& appFolderName);
};

}  // namespace Engine
