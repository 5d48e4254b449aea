/*
 * Checks how the data folder is derived from XDG_DATA_HOME, then HOME, then the password entry,
 * and which app names are refused. The environment belongs to the whole process, so each test sets
 * the variables it depends on through EnvGuard objects before asking for a path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/storage/StorePaths.h"
#include "support/EnvGuard.h"

using Engine::StorePaths;

namespace {

using TestSupport::EnvGuard;

struct PathCase {
  // No value means the variable is unset, which is a different case from set but empty, though
  // both lead to the same folder.
  std::optional<std::string> xdgDataHome;
  std::string expected;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << "XDG_DATA_HOME=" << (c.xdgDataHome ? *c.xdgDataHome : "(unset)");
}

class StorePathsTest : public testing::TestWithParam<PathCase> {};

TEST_P(StorePathsTest, FollowsTheXdgRules) {
  EnvGuard home("HOME", "/home/child");
  EnvGuard xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
  EXPECT_EQ(StorePaths::DataFolder("tarnvale"), GetParam().expected);
  EXPECT_EQ(StorePaths::DesktopStoreFile("tarnvale"), std::filesystem::path(GetParam().expected) / "progress.store");
}

INSTANTIATE_TEST_SUITE_P(Environments, StorePathsTest,
                         testing::Values(PathCase{"/srv/data", "/srv/data/tarnvale"},
                                         PathCase{std::nullopt, "/home/child/.local/share/tarnvale"},
                                         PathCase{"", "/home/child/.local/share/tarnvale"},
                                         // Relative paths are invalid there and ignored.
                                         PathCase{"relative/data", "/home/child/.local/share/tarnvale"}));

TEST(StorePathsFallbackTest, WithoutHomeThePasswordEntryIsUsed) {
  EnvGuard home("HOME", std::nullopt);
  EnvGuard xdg("XDG_DATA_HOME", std::nullopt);
  auto folder = StorePaths::DataFolder("tarnvale");
  // The home folder of whoever runs the test is not known, so only the shape of the path is
  // checked.
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_EQ(folder.filename(), "tarnvale");
  EXPECT_EQ(folder.parent_path().filename(), "share");
}

// The folder is the app's: its name is what the app gives, and never a path that would
// lead out of the data folder or into it.
TEST(StorePathsNameTest, TheFolderIsTheOneTheAppNames) {
  EnvGuard xdg("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(StorePaths::DataFolder("otherapp"), "/srv/data/otherapp");
  // An empty name or "." would be the data folder itself, ".." would climb to /srv, "a/b" would go
  // a level deeper, and joining "/etc" would replace the whole path.
  for (const char* name : {"", ".", "..", "a/b", "/etc"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(StorePaths::DataFolder(name), std::invalid_argument);
    EXPECT_THROW(StorePaths::DesktopStoreFile(name), std::invalid_argument);
  }
}

}  // namespace
