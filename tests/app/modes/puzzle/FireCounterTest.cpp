/*
 * Raises the static burn events by hand and checks what the counter makes of them: its text, its
 * visibility and the reports the fixture gathers in allOut. The count is driven here by events
 * alone, so no forest has to burn, and a report belongs to a put-out fire that brings the count to
 * zero, not to a reset.
 */
#include <gtest/gtest.h>

#include "GroundFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PuzzleTest {
namespace {

class FireCounterTest : public GroundFixture {
 protected:
  std::string Shown() const { return field.fireCounter->text->text; }
};

TEST_F(FireCounterTest, StartsAtZeroAndIsHiddenOnTheFirstLevels) {
  for (auto [level, alpha] : {std::pair{1, 0.0f}, {5, 0.0f}, {6, 1.0f}, {0, 1.0f}}) {
    SCOPED_TRACE(level);
    Build(level);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(FireCount(), 0);
    EXPECT_EQ(field.fireCounter->text->color.a, alpha);
    EXPECT_EQ(field.fireCounter->fireIcon->color.a, alpha);
  }
}

TEST_F(FireCounterTest, FollowsTheForestsAndReportsOnlyWhenTheLastIsPutOut) {
  Build(6);
  for (int i = 0; i < 3; ++i) GroundElementScript::StartedBurn.Raise();
  EXPECT_EQ(Shown(), "3");
  GroundElementScript::StopBurn.Raise();
  EXPECT_EQ(Shown(), "2");
  EXPECT_TRUE(allOut.empty());
  // A reset of the ground empties the count without a report.
  GroundScript::PuzzleReset.Raise();
  EXPECT_EQ(Shown(), "0");
  EXPECT_EQ(FireCount(), 0);
  EXPECT_TRUE(allOut.empty());
  // Two fires and one stop leave 1, so nothing is reported; the next stop reaches 0 and gives the
  // single report.
  GroundElementScript::StartedBurn.Raise();
  GroundElementScript::StartedBurn.Raise();
  GroundElementScript::StopBurn.Raise();
  EXPECT_TRUE(allOut.empty());
  GroundElementScript::StopBurn.Raise();
  EXPECT_EQ(allOut.size(), 1u);
  EXPECT_EQ(Shown(), "0");
}

}  // namespace
}  // namespace PuzzleTest
