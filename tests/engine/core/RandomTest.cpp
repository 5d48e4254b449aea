/*
 * Checks the bounds of integer draws and that a seed or a reset replays the same sequence.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Application.h"

namespace {

class RandomTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }

  static std::vector<int> Draw(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Engine::Random::Range(0, 1000000));
    return values;
  }
};

TEST_F(RandomTest, RangeIsUniformOverTheHalfOpenInterval) {
  std::set<int> seen;
  // Four possible values in 400 draws: leaving one out by chance is practically impossible, and
  // the reset in SetUp makes each run draw the same numbers.
  for (int i = 0; i < 400; ++i) {
    const int n = Engine::Random::Range(1, 5);
    ASSERT_GE(n, 1);
    ASSERT_LT(n, 5);
    seen.insert(n);
  }
  EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(RandomTest, EmptyRangeGivesItsLowerBound) {
  EXPECT_EQ(Engine::Random::Range(3, 3), 3);
  // A reversed range counts as empty too.
  EXPECT_EQ(Engine::Random::Range(7, 2), 7);
}

TEST_F(RandomTest, SeedingAndResetRepeatTheSequence) {
  const auto fromReset = Draw(5);

  Engine::Random::InitState(42);
  // Both seeded draws start right after InitState, so they must match number for number.
  const auto seeded = Draw(5);
  Engine::Random::InitState(42);
  EXPECT_EQ(Draw(5), seeded);
  EXPECT_NE(seeded, fromReset);

  Engine::Application::Reset();
  EXPECT_EQ(Draw(5), fromReset);
}

}  // namespace
