// Frame-loop hooks changed while their phase runs: the phase goes on with the hooks it
// began with, and the change counts from the next frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"

using Engine::Application;
using Engine::Phase;
using testing::ElementsAre;

namespace {

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

TEST(FrameHookTest, AHookThatChangesTheHooksOfItsPhaseTakesEffectNextFrame) {
  Application::Reset();
  std::vector<std::string> calls;
  Application::SetHook(Phase::Render, "a", [&] {
    calls.push_back("a");
    // Replaces itself while it runs, drops b and adds c.
    Application::SetHook(Phase::Render, "a", [&] { calls.push_back("a2"); });
    Application::RemoveHook(Phase::Render, "b");
    Application::SetHook(Phase::Render, "c", [&] { calls.push_back("c"); });
  });
  Application::SetHook(Phase::Render, "b", [&] { calls.push_back("b"); });

  Application::RunFrame(kFrame);
  EXPECT_THAT(calls, ElementsAre("a", "b"));
  calls.clear();
  Application::RunFrame(kFrame);
  EXPECT_THAT(calls, ElementsAre("a2", "c"));

  Application::RemoveHook(Phase::Render, "a");
  Application::RemoveHook(Phase::Render, "c");
  calls.clear();
  Application::RunFrame(kFrame);
  EXPECT_TRUE(calls.empty());
  Application::Reset();
}

}  // namespace
