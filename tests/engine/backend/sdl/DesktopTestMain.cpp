// Entry point of the desktop backend's tests. SDL draws into memory and plays into
// nothing, whatever the machine has; the app's data and config folders are temporary
// ones, and the sound server is one that is not there unless a test starts its own, so
// no test touches the user's files or follows the user's sound server.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string folder = (std::filesystem::temp_directory_path() / "tarnvale-desktop-tests-XXXXXX").string();
  if (::mkdtemp(folder.data())) {
    const std::filesystem::path root(folder);
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "config");
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("PULSE_SERVER", ("unix:" + (root / "no-sound-server").string()).c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return result;
}
