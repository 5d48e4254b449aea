// StorePaths: where the desktop app keeps its data, after the XDG base directory rules:
// $XDG_DATA_HOME/tarnvale when XDG_DATA_HOME is set to an absolute path, otherwise
// $HOME/.local/share/tarnvale (HOME falling back to the user's entry in the password
// database).
#pragma once

#include <filesystem>

namespace Engine {

class StorePaths {
 public:
  static std::filesystem::path DataFolder();
  // The progress store of the desktop app.
  static std::filesystem::path DesktopStoreFile();
};

}  // namespace Engine
