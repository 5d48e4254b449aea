// Where an installed program finds its resources: beside itself, in the data folder the
// build names relative to it, whatever prefix the install was copied to; a program that
// has no such folder beside it (one run from its build tree) finds none.
#include "engine/resources/InstallLayout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::InstallLayout::AssetRoots;

TEST(InstallLayoutTest, AnInstallIsFoundFromItsExecutableWhereverItIs) {
  TestSupport::TempDir prefix;
  fs::create_directories(prefix / "share/app/assets");
  fs::create_directories(prefix / "bin");
  prefix.Write("share/app/not-a-folder/assets", "a file");
  struct Case {
    const char* what;
    fs::path executable;
    fs::path dataFolder;
    std::optional<std::vector<fs::path>> roots;
  };
  const std::vector<fs::path> installed{prefix / "share/app/assets", prefix / "share/app/generated-assets"};
  const Case cases[] = {
      {"an install", prefix / "bin/app", "../share/app", installed},
      {"the same folder named absolutely", "/elsewhere/bin/app", prefix / "share/app", installed},
      {"a program with no data folder beside it", prefix / "share/app" / "app", "../share/app", std::nullopt},
      {"assets that are a file", prefix / "bin/app", "../share/app/not-a-folder", std::nullopt},
      {"no way to the data", prefix / "bin/app", "", std::nullopt},
      {"no executable", "", "../share/app", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetRoots(c.executable, c.dataFolder), c.roots) << c.what;
}

TEST(InstallLayoutTest, TheExecutableIsThisProgram) {
  const auto exe = Engine::InstallLayout::Executable();
  ASSERT_TRUE(exe);
  EXPECT_TRUE(fs::is_regular_file(*exe)) << *exe;
  EXPECT_EQ(exe->filename(), "tarnvale_engine_tests");
}

}  // namespace
