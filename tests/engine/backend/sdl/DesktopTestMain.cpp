// Entry point of the desktop backend's tests. SDL draws into memory and plays into
// nothing, whatever the machine has, and the app's data folder is a temporary one, so
// no test touches the user's files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string data = (std::filesystem::temp_directory_path() / "tarnvale-desktop-tests-XXXXXX").string();
  if (::mkdtemp(data.data())) ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return result;
}
