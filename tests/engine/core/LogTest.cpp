/*
 * Checks that a log listener hears lines whether or not they are captured, and that a reset does
 * not remove it.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace {

using testing::ElementsAre;

class LogTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  // Listener and capture setting are put back by hand, since a reset leaves the listener in place.
  void TearDown() override {
    Engine::Log::SetListener({});
    Engine::Log::SetCapture(true);
    Engine::Application::Reset();
  }
};

TEST_F(LogTest, TheListenerHearsEveryLineAsItIsWrittenAlsoWithCaptureOffAndAfterAReset) {
  std::vector<std::string> heard;
  Engine::Log::SetListener([&](const std::string& line) {
    // Captured before the listener hears it, so a listener can read the list too.
    heard.push_back(line + " (" + std::to_string(Engine::Log::Lines().size()) + ")");
  });
  Engine::Log::Write("one");
  Engine::Log::Write("two");
  Engine::Application::Reset();
  Engine::Log::SetCapture(false);
  Engine::Log::Write("three");
  // The last size is 0 because the reset emptied the list and capture was off for "three".
  EXPECT_THAT(heard, ElementsAre("one (1)", "two (2)", "three (0)"));

  Engine::Log::SetListener({});
  Engine::Log::Write("four");
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
