/*
 * Checks the flame layout of one burning forest without a scene: CatchFire draws how many flames
 * the full fire will have and returns the first ones, then Grow on the same object returns the
 * ones still to add. The second call depends on the tracks taken by the first, so the two must run
 * in that order with the same side. Seeding the random generator makes each drawn layout
 * repeatable.
 */
#include "modes/puzzle/ForestFire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/core/Random.h"

using Tarnvale::PuzzleMode::ForestFire;
using Tarnvale::PuzzleMode::TileDirection;

namespace {

// Flame picture numbers for one side. The half stage lists them for tracks 1 and 2, the full stage
// for tracks 3, 4 and 2 in that order.
struct Row {
  TileDirection from;
  std::array<int, 2> half;
  std::array<int, 3> full;
};

const Row kRows[] = {
    {TileDirection::South, {1, 2}, {3, 4, 2}},     {TileDirection::SouthWest, {2, 1}, {4, 3, 1}},
    {TileDirection::NorthWest, {2, 3}, {4, 1, 3}}, {TileDirection::North, {3, 4}, {1, 2, 4}},
    {TileDirection::NorthEast, {4, 3}, {2, 1, 3}}, {TileDirection::SouthEast, {4, 1}, {2, 3, 1}},
};

TEST(ForestFireTest, FlameNumbersBySide) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(static_cast<int>(row.from));
    EXPECT_EQ(ForestFire::HalfStageNumbers(row.from), row.half);
    EXPECT_EQ(ForestFire::FullStageNumbers(row.from), row.full);
  }
  for (int outside : {0, 7, -1}) {
    EXPECT_FALSE(ForestFire::HalfStageNumbers(static_cast<TileDirection>(outside)));
    EXPECT_FALSE(ForestFire::FullStageNumbers(static_cast<TileDirection>(outside)));
  }
}

// Over many draws and every side: the half stage shows the first half-stage flame and
// maybe the second, the full stage adds flames on the places still free until the fire
// shows exactly the drawn number, each place with the flame picture its stage gives it.
TEST(ForestFireTest, AFullFireShowsTheDrawnNumberOfFlamesOnDistinctPlaces) {
  std::set<int> drawnCounts;
  std::set<int> halfStageCounts;
  std::set<std::string> layouts;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    for (const Row& row : kRows) {
      // Seeded again for each side, so a failure can be replayed from the seed and side in its
      // trace alone.
      Engine::Random::InitState(seed);
      ForestFire fire;
      const auto half = fire.CatchFire(row.from);
      const int drawn = fire.ExtractedNumberOfFires();
      SCOPED_TRACE("seed " + std::to_string(seed) + ", side " + std::to_string(static_cast<int>(row.from)));
      ASSERT_GE(drawn, ForestFire::MIN_FLAMES);
      ASSERT_LE(drawn, ForestFire::MAX_FLAMES);
      drawnCounts.insert(drawn);

      ASSERT_FALSE(half.empty());
      // A second early flame needs a draw above 2; otherwise the half stage would already show the
      // whole fire and leave Grow nothing to add.
      ASSERT_LE(half.size(), drawn > 2 ? 2u : 1u);
      EXPECT_EQ(half[0], (ForestFire::Flame{ForestFire::FLAME_TRACK_1, row.half[0]}));
      if (half.size() == 2) {
        EXPECT_EQ(half[1], (ForestFire::Flame{ForestFire::FLAME_TRACK_2, row.half[1]}));
      }
      // Packs both facts in one number: two flames shown out of three drawn gives 2 * 10 + 3 = 23.
      halfStageCounts.insert(static_cast<int>(half.size()) * 10 + drawn);

      const auto full = fire.Grow(row.from);
      ASSERT_FALSE(full.empty());
      EXPECT_EQ(full[0], (ForestFire::Flame{ForestFire::FLAME_TRACK_3, row.full[0]}));
      std::set<int> tracks;
      for (const auto& f : half) tracks.insert(f.track);
      std::string layout;
      for (const auto& f : full) {
        EXPECT_TRUE(tracks.insert(f.track).second) << "two flames on track " << f.track;
        if (f.track == ForestFire::FLAME_TRACK_4) {
          EXPECT_EQ(f.number, row.full[1]);
        }
        // Track 2 may be lit at either stage. In each row full[2] equals half[1], so the picture
        // is the same both ways.
        if (f.track == ForestFire::FLAME_TRACK_2) {
          EXPECT_EQ(f.number, row.full[2]);
        }
        layout += std::to_string(f.track);
      }
      EXPECT_EQ(static_cast<int>(tracks.size()), drawn);
      EXPECT_EQ(fire.FireCounter(), drawn);
      layouts.insert(std::to_string(half.size()) + ":" + layout);
    }
  }
  // Every count is drawn, and both coins fall both ways.
  EXPECT_EQ(drawnCounts, (std::set<int>{2, 3, 4}));
  // 22 is missing because a draw of 2 never shows both flames at the half stage.
  EXPECT_EQ(halfStageCounts, (std::set<int>{12, 13, 14, 23, 24}));
  // In "1:64" one flame came first, then Grow used track number 6, which is FLAME_TRACK_3, and
  // number 4; "1:68" took 8 instead.
  EXPECT_TRUE(layouts.contains("1:64") && layouts.contains("1:68")) << "three flames: both free places are chosen";
}

TEST(ForestFireTest, ASideOutsideTheSixShowsNoFlames) {
  ForestFire fire;
  EXPECT_TRUE(fire.CatchFire(static_cast<TileDirection>(0)).empty());
  EXPECT_TRUE(fire.Grow(static_cast<TileDirection>(0)).empty());
}

}  // namespace
