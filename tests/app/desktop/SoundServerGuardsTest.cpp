// The headphones and volume monitors of the desktop app, fed by a PulseAudio server of
// the test's own that pactl drives as a user would: each change of the default output's
// volume, mute state and kind (a pair of headphones made the default) is announced by
// its monitor on the next frame, once; and headphones that are the default output when
// the app starts are known on the very first frame, without an announcement.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopSettings.h"
#include "engine/backend/sdl/DesktopApp.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "scenes/ActivityServices.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"
#include "support/EnvGuard.h"
#include "support/PrivateSoundServer.h"

namespace {

using Tarnvale::DeviceVolumeControllerScript;
using Tarnvale::HeadphoneControllerScript;
using TestSupport::PrivateSoundServer;

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;
constexpr const char* kScene = "SoundServerGuards";
constexpr float kLevelTolerance = 0.001f;

// The two monitors, under the names the app's scenes give them.
void MonitorsScene() {
  Engine::GameObject::Create(Tarnvale::Scenes::ActivityServices::HEADPHONE_CONTROLLER_NAME)
      ->AddComponent<HeadphoneControllerScript>();
  Engine::GameObject::Create("DeviceVolumeController")->AddComponent<DeviceVolumeControllerScript>();
}

Engine::Sdl::DesktopOptions Offscreen() {
  Engine::Sdl::DesktopOptions options;
  options.width = 320;
  options.height = 180;
  options.offscreen = true;
  return options;
}

// Until `done` holds. The server's thread records a change within milliseconds; the
// bound only keeps a server that never answers from hanging the suite.
bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return done();
}

class SoundServerGuardsTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!PrivateSoundServer::Installed())
      GTEST_SKIP() << "pulseaudio is not installed (scripts/setup.sh installs it), so no server can be started";
    server_.emplace();
    ASSERT_TRUE(server_->Ready()) << server_->Log();
    address_.emplace("PULSE_SERVER", server_->Address());
    Engine::Scenes::Register(kScene, MonitorsScene);
  }

  // The desktop app with the app's own settings (its notice target among them). Its
  // fresh runtime drops every handler of the events, so they are listened to after.
  void StartApp() {
    app_.emplace(Offscreen(), Tarnvale::DesktopSettings());
    volumes_ = DeviceVolumeControllerScript::VolumeChanged.Subscribe([this](float v) { volumes.push_back(v); });
    plugs_ = HeadphoneControllerScript::HeadphonesChange.Subscribe([this](bool c) { plugs.push_back(c); });
    app_->Start(kScene);
    app_->StepBy(kFrame);
  }

  std::optional<PrivateSoundServer> server_;
  std::optional<TestSupport::EnvGuard> address_;
  std::optional<Engine::Sdl::DesktopApp> app_;
  std::vector<float> volumes;
  std::vector<bool> plugs;

 private:
  Engine::Subscription volumes_;
  Engine::Subscription plugs_;
};

TEST_F(SoundServerGuardsTest, EachChangeOfTheDefaultOutputIsAnnouncedOnTheNextFrame) {
  StartApp();
  auto* headset = HeadphoneControllerScript::Instance();
  auto* volume = DeviceVolumeControllerScript::Instance();
  ASSERT_NE(headset, nullptr);
  ASSERT_NE(volume, nullptr);
  EXPECT_FALSE(headset->AreHeadphonesConnected());
  EXPECT_FLOAT_EQ(volume->GetVolumeLevel(), 1.0f);

  const std::string speaker = PrivateSoundServer::kSpeaker, headphones = PrivateSoundServer::kHeadphones;
  struct Step {
    std::vector<std::string> pactl;
    std::optional<float> volume;
    std::optional<bool> headphones;
  };
  const Step steps[] = {
      {{"set-sink-volume", speaker, "40%"}, 0.4f, std::nullopt},
      {{"set-sink-mute", speaker, "1"}, 0.0f, std::nullopt},
      {{"set-sink-mute", speaker, "0"}, 0.4f, std::nullopt},
      {{"set-sink-volume", speaker, "100%"}, 1.0f, std::nullopt},
      {{"set-default-sink", headphones}, std::nullopt, true},
      {{"set-default-sink", speaker}, std::nullopt, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::PrintToString(step.pactl));
    volumes.clear();
    plugs.clear();
    ASSERT_TRUE(server_->Pactl(step.pactl)) << server_->PactlLog();
    // The server's thread only records what it heard...
    if (step.volume) {
      ASSERT_TRUE(WaitUntil([&] { return std::abs(volume->CurrentVolume() - *step.volume) <= kLevelTolerance; }))
          << volume->CurrentVolume();
    }
    if (step.headphones) {
      ASSERT_TRUE(WaitUntil([&] { return headset->HeadsetConnected() == *step.headphones; }));
    }
    EXPECT_TRUE(volumes.empty() && plugs.empty()) << "announced outside the frame loop";
    // ...and the next frame announces it, once.
    app_->StepBy(kFrame);
    const auto announcedVolumes = volumes;
    const auto announcedPlugs = plugs;
    app_->StepBy(kFrame);
    EXPECT_EQ(volumes, announcedVolumes) << "announced again";
    EXPECT_EQ(plugs, announcedPlugs) << "announced again";
    if (step.volume) {
      ASSERT_EQ(volumes.size(), 1u) << testing::PrintToString(volumes);
      EXPECT_NEAR(volumes[0], *step.volume, kLevelTolerance);
    } else {
      EXPECT_TRUE(volumes.empty()) << testing::PrintToString(volumes);
    }
    if (step.headphones)
      EXPECT_EQ(plugs, std::vector<bool>{*step.headphones});
    else
      EXPECT_TRUE(plugs.empty()) << testing::PrintToString(plugs);
  }
}

TEST_F(SoundServerGuardsTest, HeadphonesInAtTheStartAreKnownOnTheFirstFrame) {
  ASSERT_TRUE(server_->Pactl({"set-default-sink", PrivateSoundServer::kHeadphones})) << server_->PactlLog();
  StartApp();
  EXPECT_TRUE(HeadphoneControllerScript::Instance()->AreHeadphonesConnected());
  app_->StepBy(kFrame);
  EXPECT_TRUE(plugs.empty()) << "the state at the start is no change";
}

}  // namespace
