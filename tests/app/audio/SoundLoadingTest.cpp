/*
 * Checks that loading a sound gives null and one log line when it is missing, and the clip when it
 * exists. The log line comes once for each name, while the lookup itself is repeated.
 */
#include "audio/SoundLoading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Log.h"
#include "support/ClipFolder.h"

namespace Tarnvale {
namespace {

using testing::ElementsAre;

TEST(SoundLoadingTest, EachMissingSoundIsNamedOnceAndTakenUpWhenItAppears) {
  Engine::Headless::Harness harness;
  TestSupport::ClipFolder clips;
  clips.Add("sfx/star", 0.5);
  // The second round repeats both failures, yet the log must still hold just two lines, in the
  // order first asked for.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(SoundLoading::LoadOrReport("sfx/whoosh"), nullptr);
    EXPECT_EQ(SoundLoading::LoadOrReport("sfx/thud"), nullptr);
    auto star = SoundLoading::LoadOrReport("sfx/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Name(), "star");
  }
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre("Sound <sfx/whoosh> not found.", "Sound <sfx/thud> not found."));

  // Nothing is kept of the failure: the sound is loaded once it exists.
  clips.Add("sfx/whoosh", 0.25);
  auto whoosh = SoundLoading::LoadOrReport("sfx/whoosh");
  ASSERT_NE(whoosh, nullptr);
  EXPECT_DOUBLE_EQ(whoosh->Length(), 0.25);
  EXPECT_EQ(Engine::Log::Lines().size(), 2u);
}

}  // namespace
}  // namespace Tarnvale
