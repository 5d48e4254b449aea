// The template of a new platform is a platform: it gives every service the runtime asks
// for, and the app's frames run on it, sounding through its audio callback and drawing
// through its render hook, without a null service having to stand in.
#include "engine/backend/template/TemplatePlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/DisplaySettings.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/SystemVolume.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/TextMeasurer.h"

namespace {

using Engine::Template::TemplatePlatform;
using testing::IsEmpty;

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

TEST(TemplatePlatformTest, GivesEveryServiceTheRuntimeAsksFor) {
  TemplatePlatform platform;
  EXPECT_THAT(platform.Services().Missing(), IsEmpty());
}

TEST(TemplatePlatformTest, TheAppsFramesRunOnItWithoutANullServiceSpeaking) {
  Engine::Application::Reset();
  TemplatePlatform platform;
  Engine::InstallPlatform(platform.Services());
  EXPECT_TRUE(Engine::Platform::IsMobile());

  auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
  source->SetClip(std::make_shared<Engine::AudioClip>("tone", 1, 48000, std::vector<std::int16_t>(4800, 8000)));
  source->Play();
  platform.Frame(kFrame);
  platform.Frame(kFrame);
  EXPECT_EQ(platform.FramesDrawn(), 2);
  std::vector<std::int16_t> buffer(2 * 256);
  platform.FillAudio(buffer.data(), 256);
  EXPECT_TRUE(std::any_of(buffer.begin(), buffer.end(), [](std::int16_t s) { return s != 0; }))
      << "the clip did not reach the audio callback";

  EXPECT_FLOAT_EQ(Engine::SystemVolume::Current().Level(Engine::AudioStream::Music), 1.0f);
  EXPECT_EQ(Engine::DeviceLocale::Language(), Engine::SystemLanguage::English);
  Engine::Prefs::SetInt("MaxLevel", 3);
  EXPECT_EQ(Engine::Prefs::GetInt("MaxLevel"), 3);
  Engine::DisplaySettings::SetSleepTimeout(Engine::DisplaySettings::NEVER_SLEEP);
  EXPECT_GT(Engine::TextMeasurer::Current().Width("", "dragon", 40), 0.0f);
  // Until a platform writes its bridge, the headset detector fails as a platform call
  // does, which the app reads as no headphones.
  EXPECT_THROW(Engine::PlatformBridge::Current().FindClass(Engine::PlatformBridge::PLAYER_CLASS), Engine::BridgeError);
  EXPECT_THAT(Engine::Log::Lines(), IsEmpty());
}

// The services use the platform; once it is gone, so are they, its drawing with them.
TEST(TemplatePlatformTest, TheServicesGoWithThePlatform) {
  Engine::Application::Reset();
  auto platform = std::make_unique<TemplatePlatform>();
  Engine::InstallPlatform(platform->Services());
  const auto mixer = Engine::Mixer::Current();
  platform.reset();
  EXPECT_NE(Engine::Mixer::Current(), mixer);
  Engine::Application::RunFrame(kFrame);  // a render hook left behind would call into the freed platform
  Engine::Application::Reset();
}

}  // namespace
