/*
 * Checks how saved progress is read and written through the state controller: the defaults for
 * absent keys, the values that a write may only raise, and what each kind of delete leaves behind.
 * The write rules run from a table of store contents before, an operation, and contents after;
 * comparing the whole store catches a stray write as well as a missing one. The last test repeats
 * the main rules on a file, with an application reset between two stores opened on it.
 */
#include "shell/StateControllerScript.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Prefs.h"
#include "modes/puzzle/GameInfo.h"
#include "support/TempDir.h"

namespace Tarnvale {
namespace {

using Engine::MemoryStore;
using Engine::Prefs;
using Entries = MemoryStore::Entries;
using State = StateControllerScript;

class StateControllerTest : public testing::Test {
 protected:
  // The store as the operation left it, starting from `entries`.
  std::shared_ptr<MemoryStore> UseStore(Entries entries) {
    auto store = std::make_shared<MemoryStore>(std::move(entries));
    // The test keeps a share of the installed store, so it can inspect the very object that the
    // controller's calls change.
    Prefs::Install(store);
    return store;
  }
  // Creates the controller on first use only. The static calls work without one, so tests that use
  // nothing else never need the object, and a repeated call does not add a second instance.
  State& Controller() {
    if (!State::HasInstance()) Engine::GameObject::Create("StateController")->AddComponent<State>();
    return *State::Instance();
  }

  Engine::Headless::Harness harness;
};

TEST_F(StateControllerTest, FreshInstallReadsTheDefaults) {
  auto store = UseStore({});
  EXPECT_EQ(State::GetMaxUnlockedLevel(), 1);
  EXPECT_EQ(State::GetCurrentLevel(), 0);
  for (int level = 1; level <= PuzzleMode::GameInfo::LAST_LEVEL; ++level) EXPECT_EQ(State::GetLevelStar(level), 0);
  EXPECT_FALSE(Controller().GetGameStateByKey(State::FREE_MODE_TUTORIAL));
  EXPECT_FALSE(Controller().GetGameStateByKey(State::SEQUENCE_MODE_TUTORIAL));
  // The getters supply their defaults without saving them; otherwise merely looking at progress
  // would fill a fresh store with keys.
  EXPECT_TRUE(store->AllEntries().empty()) << "reading wrote a default";
}

TEST_F(StateControllerTest, ReadsTheStoredValuesUnderTheirKeys) {
  UseStore({{"MaxLevel", 21},
            {"CurrentLevel", 20},
            {"LevelStar7", 2},
            {"LevelStar20", 3},
            {"FreeModeTutorial", 1},
            {"SequenceModeTutorial", 2}});
  EXPECT_EQ(State::GetMaxUnlockedLevel(), 21);
  EXPECT_EQ(State::GetCurrentLevel(), 20);
  EXPECT_EQ(State::GetLevelStar(7), 2);
  EXPECT_EQ(State::GetLevelStar(20), 3);
  EXPECT_EQ(State::GetLevelStar(2), 0);
  EXPECT_TRUE(Controller().GetGameStateByKey(State::FREE_MODE_TUTORIAL));
  // A flag is set by exactly 1.
  EXPECT_FALSE(Controller().GetGameStateByKey(State::SEQUENCE_MODE_TUTORIAL));
}

// One row of the write table. The operation receives the controller because UpdateState and
// DeleteAllPrefs are called on an instance; rows that test static calls ignore the argument.
struct WriteCase {
  const char* what;
  Entries before;
  std::function<void(State&)> write;
  Entries after;
  // GoogleTest finds this by argument-dependent lookup and prints the description when a row
  // fails, instead of the raw bytes of the struct.
  friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.what; }
};

class StateControllerWriteTest : public StateControllerTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(StateControllerWriteTest, LeavesTheStoreAsExpected) {
  const WriteCase& c = GetParam();
  auto store = UseStore(c.before);
  // The store is installed before Controller() can create the object, so anything the new
  // controller reads or writes would go to this row's store too.
  c.write(Controller());
  EXPECT_EQ(store->AllEntries(), c.after);
}

// Progress with every kind of key in it. LevelStar0 lies below the first level that the tests loop
// over, yet the level delete has to remove it as well, since the expected result of that row does
// not list it.
const Entries kPlayed = {{"MaxLevel", 6},         {"CurrentLevel", 5},         {"LevelStar1", 3}, {"LevelStar5", 2},
                         {"FreeModeTutorial", 1}, {"SequenceModeTutorial", 1}, {"LevelStar0", 1}, {"LevelStar20", 3}};

INSTANTIATE_TEST_SUITE_P(
    Rules, StateControllerWriteTest,
    testing::Values(
        // The default of 1 counts while the key is absent, and an equal value is not written.
        WriteCase{"fresh, unlock 1", {}, [](State&) { State::SetMaxUnlockedLevel(1); }, {}},
        WriteCase{"fresh, unlock 2", {}, [](State&) { State::SetMaxUnlockedLevel(2); }, {{"MaxLevel", 2}}},
        WriteCase{"unlocked 6, unlock 4",
                  {{"MaxLevel", 6}},
                  [](State&) { State::SetMaxUnlockedLevel(4); },
                  {{"MaxLevel", 6}}},
        WriteCase{"unlocked 20, win the last",
                  {{"MaxLevel", 20}},
                  [](State&) { State::SetMaxUnlockedLevel(21); },
                  {{"MaxLevel", 21}}},
        WriteCase{"fresh, no stars", {}, [](State&) { State::SetLevelStar(5, 0); }, {}},
        WriteCase{"fresh, 2 stars", {}, [](State&) { State::SetLevelStar(5, 2); }, {{"LevelStar5", 2}}},
        WriteCase{"3 stars, replay with 2",
                  {{"LevelStar5", 3}},
                  [](State&) { State::SetLevelStar(5, 2); },
                  {{"LevelStar5", 3}}},
        WriteCase{"2 stars, replay with 3",
                  {{"LevelStar5", 2}},
                  [](State&) { State::SetLevelStar(5, 3); },
                  {{"LevelStar5", 3}}},
        WriteCase{"stars of one level leave the others",
                  {{"LevelStar1", 3}, {"LevelStar5", 1}},
                  [](State&) { State::SetLevelStar(12, 1); },
                  {{"LevelStar1", 3}, {"LevelStar5", 1}, {"LevelStar12", 1}}},
        WriteCase{"fresh, current level 0", {}, [](State&) { State::SetCurrentLevel(0); }, {}},
        WriteCase{"current 7, set 0",
                  {{"CurrentLevel", 7}},
                  [](State&) { State::SetCurrentLevel(0); },
                  {{"CurrentLevel", 7}}},
        WriteCase{"current 7, set -3",
                  {{"CurrentLevel", 7}},
                  [](State&) { State::SetCurrentLevel(-3); },
                  {{"CurrentLevel", 7}}},
        // The level to open next may go back: the child picks an earlier level.
        WriteCase{"current 7, set 3",
                  {{"CurrentLevel", 7}},
                  [](State&) { State::SetCurrentLevel(3); },
                  {{"CurrentLevel", 3}}},
        WriteCase{"fresh, current level 1", {}, [](State&) { State::SetCurrentLevel(1); }, {{"CurrentLevel", 1}}},
        WriteCase{"free mode tutorial shown",
                  {},
                  [](State& s) { s.UpdateState(State::FREE_MODE_TUTORIAL, true); },
                  {{"FreeModeTutorial", 1}}},
        WriteCase{"sequence mode tutorial cleared",
                  {{"SequenceModeTutorial", 1}},
                  [](State& s) { s.UpdateState(State::SEQUENCE_MODE_TUTORIAL, false); },
                  {{"SequenceModeTutorial", 0}}},
        WriteCase{"delete level info keeps the tutorials and foreign keys",
                  [] {
                    // Works on a copy, because the "delete all" row uses kPlayed too. The added
                    // Volume key belongs to no level or tutorial, so it shows that the delete
                    // picks out its own keys instead of clearing the store.
                    Entries e = kPlayed;
                    e["Volume"] = 4;
                    return e;
                  }(),
                  [](State&) { State::DeleteLevelInfo(); },
                  {{"FreeModeTutorial", 1}, {"SequenceModeTutorial", 1}, {"Volume", 4}}},
        WriteCase{"delete all", kPlayed, [](State& s) { s.DeleteAllPrefs(); }, {}}),
    [](const testing::TestParamInfo<WriteCase>& param) {
      // "current 7, set -3" -> "Current7SetMinus3"
      std::string name;
      // True when the next letter or digit begins a word. It starts true so that the first word
      // gets a capital as well.
      bool upper = true;
      for (const char* c = param.param.what; *c; ++c) {
        // Test names may hold only letters, digits and underscores, and must be unique within the
        // suite. Dropping the minus sign would turn both "current 7, set -3" and "current 7, set
        // 3" into Current7Set3. The sign then falls through to the next check, which skips it and
        // starts a new word.
        if (*c == '-') name += "Minus";
        // The cast matters because the character functions are undefined for negative values other
        // than EOF, and plain char may be signed.
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
          upper = true;
          continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
      }
      return name;
    });

TEST_F(StateControllerTest, DeleteLevelInfoClearsEveryLevelBackToTheDefaults) {
  // No store is installed here; the test uses the one in place once the harness is up and checks
  // it through the getters alone.
  for (int level = 1; level <= PuzzleMode::GameInfo::LAST_LEVEL; ++level) State::SetLevelStar(level, 3);
  // Winning the last level unlocks one past it, so this is the highest value that play reaches and
  // the delete has to cope with it.
  State::SetMaxUnlockedLevel(PuzzleMode::GameInfo::LAST_LEVEL + 1);
  State::SetCurrentLevel(PuzzleMode::GameInfo::LAST_LEVEL);
  Controller().UpdateState(State::FREE_MODE_TUTORIAL, true);

  State::DeleteLevelInfo();
  for (int level = 1; level <= PuzzleMode::GameInfo::LAST_LEVEL; ++level) EXPECT_EQ(State::GetLevelStar(level), 0);
  EXPECT_EQ(State::GetMaxUnlockedLevel(), 1);
  EXPECT_EQ(State::GetCurrentLevel(), 0);
  EXPECT_TRUE(Controller().GetGameStateByKey(State::FREE_MODE_TUTORIAL));
  // Progress starts again from the beginning.
  State::SetMaxUnlockedLevel(2);
  // A write below the stored maximum is ignored, so reading 2 here proves that the old, higher
  // value is really gone.
  EXPECT_EQ(State::GetMaxUnlockedLevel(), 2);
}

TEST_F(StateControllerTest, ProgressSurvivesARestartOnTheSameFile) {
  TestSupport::TempDir dir;
  const auto file = dir / "tarnvale/progress.store";
  Prefs::Install(std::make_shared<Engine::FileStore>(file));
  State::SetLevelStar(3, 2);
  State::SetMaxUnlockedLevel(4);
  State::SetCurrentLevel(4);
  Controller().UpdateState(State::SEQUENCE_MODE_TUTORIAL, true);

  // The app quits without a save; its next run opens the file afresh.
  Engine::Application::Reset();
  // With no store installed since the reset, the default of 1 must come back. Reading 4 would mean
  // that the values checked below could come from memory and not from the file.
  EXPECT_EQ(State::GetMaxUnlockedLevel(), 1) << "the restart kept the old store";
  Prefs::Install(std::make_shared<Engine::FileStore>(file));
  EXPECT_EQ(State::GetLevelStar(3), 2);
  EXPECT_EQ(State::GetMaxUnlockedLevel(), 4);
  EXPECT_EQ(State::GetCurrentLevel(), 4);
  EXPECT_TRUE(Controller().GetGameStateByKey(State::SEQUENCE_MODE_TUTORIAL));
  EXPECT_FALSE(Controller().GetGameStateByKey(State::FREE_MODE_TUTORIAL));

  // A worse replay after the restart keeps the better result on disk too.
  State::SetLevelStar(3, 1);
  // Neither call may change anything: 1 star is below the stored 2, and level 2 is below the
  // unlocked 4.
  State::SetMaxUnlockedLevel(2);
  // A separate store reads the file while the installed one is still alive, so the values must
  // already be on disk. FreeModeTutorial is missing from the list because it was only read, never
  // set.
  EXPECT_EQ(Engine::FileStore(file).AllEntries(),
            (Entries{{"CurrentLevel", 4}, {"LevelStar3", 2}, {"MaxLevel", 4}, {"SequenceModeTutorial", 1}}));
}

}  // namespace
}  // namespace Tarnvale
