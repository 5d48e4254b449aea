// The window's size kept between runs: read back as written, and anything else in its
// place (a damaged, hostile or huge file, a folder, a pipe, a link to a device, sizes out
// of bounds) read as no size, without waiting or failing; a size that cannot be written
// leaves the old one.
#include "engine/backend/sdl/WindowSizeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/EnvGuard.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::Sdl::WindowSize;
using Engine::Sdl::WindowSizeFile;

// Goes from no file through a first save to an overwrite, so the missing folder and file must read
// as no size before the first save creates both.
TEST(WindowSizeFileTest, ASavedSizeIsReadBackFromTheConfigFolder) {
  TestSupport::TempDir config;
  TestSupport::EnvGuard xdg("XDG_CONFIG_HOME", config.Path().string());
  const auto file = WindowSizeFile::For("myapp");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Path(), config / "myapp/window.json");
  EXPECT_EQ(file->Load(), std::nullopt) << "nothing kept yet";
  ASSERT_TRUE(file->Save({1600, 900}));
  EXPECT_EQ(file->Load(), (WindowSize{1600, 900}));
  ASSERT_TRUE(file->Save({800, 600}));
  // A fresh object does this read, so the second size has to come from the disk and not from
  // anything `file` might remember.
  EXPECT_EQ(WindowSizeFile::For("myapp")->Load(), (WindowSize{800, 600}));
  // Only the file is left: the temporary one it was written through is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(config / "myapp"), {}), 1);
}

// A relative XDG_CONFIG_HOME counts as unset, and the path then falls back to .config under HOME.
TEST(WindowSizeFileTest, WithoutXdgConfigHomeItIsInTheHomeFolder) {
  TestSupport::TempDir home;
  TestSupport::EnvGuard xdg("XDG_CONFIG_HOME", "relative/is/ignored");
  TestSupport::EnvGuard homeVar("HOME", home.Path().string());
  EXPECT_EQ(WindowSizeFile::For("myapp")->Path(), home / ".config/myapp/window.json");
  // The name becomes one folder below the config folder, so one that climbs out of it, or an empty
  // one, gives no file object at all; callers must check before dereferencing.
  EXPECT_FALSE(WindowSizeFile::For("../elsewhere")) << "not a folder name";
  EXPECT_FALSE(WindowSizeFile::For(""));
}

TEST(WindowSizeFileTest, OnlyAPlainSizeWithinBoundsIsTaken) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<WindowSize> size;
  };
  // Both bounds are inclusive and hold for each side: 200 and 16384 pass, 199 and 16385 do not.
  // The noise case passes its length, 5, because its first byte is NUL; without it the string
  // would end there and merely repeat the empty case.
  const Case cases[] = {
      {"a size", R"({"width": 1280, "height": 720})", WindowSize{1280, 720}},
      {"other keys beside it", R"({"height": 720, "width": 1280, "maximized": true})", WindowSize{1280, 720}},
      {"the smallest", R"({"width": 200, "height": 200})", WindowSize{200, 200}},
      {"the largest", R"({"width": 16384, "height": 16384})", WindowSize{16384, 16384}},
      {"empty", "", std::nullopt},
      {"cut off", R"({"width": 1280, "hei)", std::nullopt},
      {"not an object", "[1280, 720]", std::nullopt},
      {"no height", R"({"width": 1280})", std::nullopt},
      {"a side as text", R"({"width": "1280", "height": 720})", std::nullopt},
      {"a fraction", R"({"width": 1280.5, "height": 720})", std::nullopt},
      {"too small", R"({"width": 199, "height": 720})", std::nullopt},
      {"negative", R"({"width": -1280, "height": 720})", std::nullopt},
      {"too large", R"({"width": 16385, "height": 720})", std::nullopt},
      {"beyond any integer", R"({"width": 1e400, "height": 720})", std::nullopt},
      {"huge digits", R"({"width": 99999999999999999999999, "height": 720})", std::nullopt},
      {"binary noise", std::string("\x00\xff\xfe{\x01", 5), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowSizeFile::Parse(c.text), c.size) << c.what;
}

TEST(WindowSizeFileTest, WhatIsNoSizeFileReadsAsNoneWithoutWaiting) {
  TestSupport::TempDir dir;
  const auto path = [&](const char* name) { return dir / name; };
  fs::create_directories(path("a-folder"));
  // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
  // here.
  ASSERT_EQ(::mkfifo(path("a-pipe").c_str(), 0600), 0);
  // Reading this device never reaches an end, so a loader that read until end of file would not
  // return.
  fs::create_symlink("/dev/zero", path("a-device"));
  fs::create_symlink(path("nowhere"), path("a-dangling-link"));
  // Leading spaces are valid JSON, so this text would parse as 1280 x 720 if read whole; only the
  // length limit turns it away.
  dir.Write("huge", std::string(WindowSizeFile::kLargestFile + 1, ' ') + R"({"width": 1280, "height": 720})");
  for (const char* name : {"a-folder", "a-pipe", "a-device", "a-dangling-link", "huge", "missing"})
    EXPECT_EQ(WindowSizeFile(path(name)).Load(), std::nullopt) << name;
}

TEST(WindowSizeFileTest, ASizeThatCannotBeWrittenLeavesTheOldOne) {
  TestSupport::TempDir dir;
  const WindowSizeFile file(dir / "window.json");
  ASSERT_TRUE(file.Save({1024, 768}));
  // One side is valid in each call, so 100 (below 200) and 20000 (above 16384) are each refused on
  // their own account.
  EXPECT_FALSE(file.Save({100, 768})) << "out of bounds";
  EXPECT_FALSE(file.Save({1024, 20000})) << "out of bounds";
  EXPECT_EQ(file.Load(), (WindowSize{1024, 768}));
  // A folder that is a file cannot be made.
  dir.Write("blocked", "a file");
  // The parent is a regular file, so making the folder fails whatever the user's permissions, and
  // Save must answer false without throwing.
  EXPECT_FALSE(WindowSizeFile(dir / "blocked/window.json").Save({1024, 768}));
}

}  // namespace
