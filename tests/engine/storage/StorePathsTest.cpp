#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/storage/StorePaths.h"

using Engine::StorePaths;

namespace {

// Sets (or, with none, unsets) an environment variable for the life of the guard.
class EnvGuard {
 public:
  EnvGuard(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~EnvGuard() {
    if (saved_)
      ::setenv(name_, saved_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

struct PathCase {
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
  EXPECT_EQ(StorePaths::DataFolder(), GetParam().expected);
  EXPECT_EQ(StorePaths::DesktopStoreFile(), std::filesystem::path(GetParam().expected) / "progress.store");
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
  auto folder = StorePaths::DataFolder();
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_EQ(folder.filename(), "tarnvale");
  EXPECT_EQ(folder.parent_path().filename(), "share");
}

}  // namespace
