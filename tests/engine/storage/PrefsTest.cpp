/*
 * Checks that the static Prefs calls act on one current store: a store in memory after
 * Application::Reset, or a FileStore once Prefs::Install has been given it. That store is shared
 * by the whole process, so the fixture resets it around each test. What reached the disk is read
 * through a separate FileStore on the same path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Prefs.h"
#include "support/TempDir.h"

using Engine::Prefs;

namespace {

class PrefsTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }
};

TEST_F(PrefsTest, StartsEmptyAndResetForgetsEverything) {
  EXPECT_EQ(Prefs::GetInt("MaxLevel", 1), 1);
  Prefs::SetInt("MaxLevel", 7);
  Prefs::SetInt("CurrentLevel", 2);
  Prefs::DeleteKey("CurrentLevel");
  EXPECT_EQ(Prefs::GetInt("MaxLevel", 1), 7);
  EXPECT_FALSE(Prefs::HasKey("CurrentLevel"));
  EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 0);

  Engine::Application::Reset();
  EXPECT_FALSE(Prefs::HasKey("MaxLevel"));
}

TEST_F(PrefsTest, InstalledStoreTakesEveryCall) {
  TestSupport::TempDir dir;
  auto file = dir / "progress.store";
  Prefs::Install(std::make_shared<Engine::FileStore>(file));
  Prefs::SetInt("LevelStar3", 2);
  Prefs::SetInt("FreeModeTutorial", 1);
  EXPECT_EQ(Engine::FileStore(file).GetInt("LevelStar3"), 2);
  Prefs::DeleteAll();
  EXPECT_FALSE(Engine::FileStore(file).HasKey("FreeModeTutorial"));

  // A reset goes back to memory and leaves the file alone.
  Prefs::SetInt("MaxLevel", 5);
  Engine::Application::Reset();
  Prefs::SetInt("MaxLevel", 9);
  // The 9 went to the store in memory, so the file keeps the 5 written before the reset.
  EXPECT_EQ(Engine::FileStore(file).GetInt("MaxLevel"), 5);
}

TEST_F(PrefsTest, KeysListEveryEntryInOrderAlsoAfterAReopen) {
  TestSupport::TempDir dir;
  auto file = dir / "progress.store";
  Prefs::Install(std::make_shared<Engine::FileStore>(file));
  EXPECT_TRUE(Prefs::Keys().empty());
  Prefs::SetInt("MaxLevel", 5);
  Prefs::SetInt("LevelStar10", 3);
  Prefs::SetInt("LevelStar2", 1);
  // GetInt gives 0 for this key and for an absent one alike, so only the key list and HasKey can
  // tell them apart.
  Prefs::SetInt("Zero", 0);
  Prefs::DeleteKey("MaxLevel");
  // Byte order: "10" sorts before "2"; a key holding 0 is still a key.
  const std::vector<std::string> expected{"LevelStar10", "LevelStar2", "Zero"};
  EXPECT_EQ(Prefs::Keys(), expected);
  EXPECT_EQ(Engine::FileStore(file).Keys(), expected);
  Prefs::DeleteAll();
  EXPECT_TRUE(Prefs::Keys().empty());
}

}  // namespace
