// The sound server's default output as the desktop reads it, from a PulseAudio server of
// the test's own that pactl drives as a user would: the first reading is there by the
// time the connection is made, each change of volume, mute and default output comes as
// a new reading, and without a server there is no monitor and the reason is given.
#include "engine/backend/sdl/SoundServerMonitor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/EnvGuard.h"
#include "support/PrivateSoundServer.h"
#include "support/TempDir.h"

namespace {

using Engine::Sdl::OutputReading;
using Engine::Sdl::SoundServerMonitor;
using TestSupport::EnvGuard;
using TestSupport::PrivateSoundServer;

// pactl sets volumes in steps of 1/65536, so "40%" reads a hair under 0.4.
constexpr float kLevelTolerance = 0.001f;

bool Near(const OutputReading& a, const OutputReading& b) {
  return std::abs(a.level - b.level) <= kLevelTolerance && a.muted == b.muted && a.headphones == b.headphones;
}

std::string Describe(const std::optional<OutputReading>& r) {
  if (!r) return "none";
  return "level " + std::to_string(r->level) + (r->muted ? ", muted" : "") + (r->headphones ? ", headphones" : "");
}

// What the server's thread reported, for the test's thread to wait on.
class Readings {
 public:
  SoundServerMonitor::Listener Listener() {
    return [this](const OutputReading& reading) {
      std::lock_guard lock(mutex_);
      all_.push_back(reading);
      changed_.notify_all();
    };
  }
  std::vector<OutputReading> All() {
    std::lock_guard lock(mutex_);
    return all_;
  }
  std::optional<OutputReading> Last() {
    std::lock_guard lock(mutex_);
    if (all_.empty()) return std::nullopt;
    return all_.back();
  }
  // Until the last reading is `expected`. The bound only keeps a server that never
  // answers from hanging the suite; a change arrives within milliseconds.
  bool WaitFor(const OutputReading& expected) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10),
                             [&] { return !all_.empty() && Near(all_.back(), expected); });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<OutputReading> all_;
};

class SoundServerMonitorTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!PrivateSoundServer::Installed())
      GTEST_SKIP() << "pulseaudio is not installed (scripts/setup.sh installs it), so no server can be started";
    server_.emplace();
    ASSERT_TRUE(server_->Ready()) << server_->Log();
    address_.emplace("PULSE_SERVER", server_->Address());
  }

  std::optional<PrivateSoundServer> server_;
  std::optional<EnvGuard> address_;
};

TEST_F(SoundServerMonitorTest, TheFirstReadingIsThereWhenTheConnectionIsMade) {
  Readings readings;
  std::string error;
  auto monitor = SoundServerMonitor::Connect("Tarnvale tests", readings.Listener(), error);
  ASSERT_NE(monitor, nullptr) << error;
  ASSERT_TRUE(readings.Last()) << "no reading by the time Connect returned";
  EXPECT_TRUE(Near(*readings.Last(), OutputReading{1.0f, false, false})) << Describe(readings.Last());
}

TEST_F(SoundServerMonitorTest, EachChangeOfTheDefaultOutputIsANewReading) {
  Readings readings;
  std::string error;
  auto monitor = SoundServerMonitor::Connect("Tarnvale tests", readings.Listener(), error);
  ASSERT_NE(monitor, nullptr) << error;
  const std::string speaker = PrivateSoundServer::kSpeaker, headphones = PrivateSoundServer::kHeadphones;
  struct Step {
    std::vector<std::string> pactl;
    OutputReading expected;
  };
  const Step steps[] = {
      {{"set-sink-volume", speaker, "40%"}, {0.4f, false, false}},
      {{"set-sink-mute", speaker, "1"}, {0.4f, true, false}},
      // Another output's changes leave the default's reading as it is; the switch to
      // it reads it whole.
      {{"set-sink-volume", headphones, "25%"}, {0.4f, true, false}},
      {{"set-default-sink", headphones}, {0.25f, false, true}},
      // Past 100 % reads full.
      {{"set-sink-volume", headphones, "150%"}, {1.0f, false, true}},
      {{"set-default-sink", speaker}, {0.4f, true, false}},
      {{"set-sink-mute", speaker, "0"}, {0.4f, false, false}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::PrintToString(step.pactl));
    ASSERT_TRUE(server_->Pactl(step.pactl)) << server_->PactlLog();
    EXPECT_TRUE(readings.WaitFor(step.expected)) << Describe(readings.Last());
  }
}

TEST_F(SoundServerMonitorTest, StoppedItReadsNoMore) {
  Readings readings;
  std::string error;
  auto monitor = SoundServerMonitor::Connect("Tarnvale tests", readings.Listener(), error);
  ASSERT_NE(monitor, nullptr) << error;
  monitor.reset();
  const auto before = readings.All().size();
  ASSERT_TRUE(server_->Pactl({"set-sink-volume", PrivateSoundServer::kSpeaker, "30%"})) << server_->PactlLog();
  // A second client that does hear the change shows that it was made and reported.
  Readings other;
  auto witness = SoundServerMonitor::Connect("Tarnvale witness", other.Listener(), error);
  ASSERT_NE(witness, nullptr) << error;
  EXPECT_TRUE(other.WaitFor({0.3f, false, false})) << Describe(other.Last());
  EXPECT_EQ(readings.All().size(), before);
}

TEST(SoundServerMonitorWithoutServerTest, ThereIsNoMonitorAndTheReasonIsGiven) {
  TestSupport::TempDir dir;
  EnvGuard address("PULSE_SERVER", "unix:" + (dir / "nobody-listens-here").string());
  bool heard = false;
  std::string error;
  auto monitor = SoundServerMonitor::Connect(
      "Tarnvale tests", [&](const OutputReading&) { heard = true; }, error);
  EXPECT_EQ(monitor, nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(heard);
}

}  // namespace
