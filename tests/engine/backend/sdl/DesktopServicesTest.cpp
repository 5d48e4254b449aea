// What the desktop puts behind the device interfaces: progress kept in a file under
// $XDG_DATA_HOME/<the app's folder> that a later run reads back, the language of the
// user's locale, without a sound server a headset bridge that reads no headphones and a
// full volume, and asset roots that reach the sounds generated at build time.
#include "engine/backend/sdl/DesktopServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "DesktopTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/BridgeRef.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/SystemVolume.h"
#include "engine/resources/Resources.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Prefs.h"
#include "support/PrivateSoundServer.h"
#include "support/TempDir.h"

namespace {

using DesktopTest::EnvGuard;
using Engine::Prefs;
using Engine::Sdl::DesktopServices;

constexpr const char* kDataFolder = "tarnvale";

class DesktopServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Application::Reset(); }
  void TearDown() override { Engine::Application::Reset(); }
};

TEST_F(DesktopServicesTest, ProgressOutlivesTheRunInTheUsersDataFolder) {
  TestSupport::TempDir data;
  EnvGuard xdg("XDG_DATA_HOME", data.Path().string());
  DesktopServices::Install(kDataFolder);
  Prefs::SetInt("MaxLevel", 7);
  Prefs::SetInt("LevelStar3", 2);
  Prefs::SetInt("CurrentLevel", 4);
  Prefs::DeleteKey("CurrentLevel");
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "tarnvale/progress.store"));

  // The next run of the app.
  Engine::Application::Reset();
  ASSERT_FALSE(Prefs::HasKey("MaxLevel")) << "a reset starts from an empty memory store";
  DesktopServices::Install(kDataFolder);
  EXPECT_EQ(Prefs::GetInt("MaxLevel"), 7);
  EXPECT_EQ(Prefs::GetInt("LevelStar3"), 2);
  EXPECT_FALSE(Prefs::HasKey("CurrentLevel"));
  EXPECT_EQ(Prefs::GetInt("FreeModeTutorial", -1), -1);
}

TEST_F(DesktopServicesTest, ASecondRunningAppShowsTheProgressButSavesNothing) {
  TestSupport::TempDir data;
  EnvGuard xdg("XDG_DATA_HOME", data.Path().string());
  const auto file = data / "tarnvale/progress.store";
  auto running = Engine::FileStore::Owned(file);
  running->SetInt("MaxLevel", 7);

  Engine::Log::Clear();
  DesktopServices::Install(kDataFolder);
  EXPECT_EQ(Prefs::GetInt("MaxLevel"), 7);
  EXPECT_EQ(Engine::Log::CountStartingWith("Store: another running copy of the app owns " + file.string()), 1);
  Prefs::SetInt("MaxLevel", 1);
  Prefs::SetInt("LevelStar1", 3);
  EXPECT_EQ(Engine::FileStore(file).AllEntries(), (Engine::MemoryStore::Entries{{"MaxLevel", 7}}));

  // Once the first app has quit, the next start saves again; so does a second install
  // in the same run, which takes over from the first.
  Engine::Application::Reset();
  running.reset();
  DesktopServices::Install(kDataFolder);
  DesktopServices::Install(kDataFolder);
  Prefs::SetInt("LevelStar1", 2);
  EXPECT_EQ(Engine::FileStore(file).AllEntries(), (Engine::MemoryStore::Entries{{"LevelStar1", 2}, {"MaxLevel", 7}}));
}

TEST_F(DesktopServicesTest, WithoutXdgDataHomeTheStoreIsUnderTheHomeFolder) {
  TestSupport::TempDir home;
  EnvGuard xdg("XDG_DATA_HOME", std::nullopt);
  EnvGuard homeVar("HOME", home.Path().string());
  DesktopServices::Install(kDataFolder);
  Prefs::SetInt("SequenceModeTutorial", 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(home / ".local/share/tarnvale/progress.store"));
}

// The folder is the one the app names; without a usable name the app still runs, and the
// log says that progress is not kept.
TEST_F(DesktopServicesTest, TheStoreIsInTheFolderTheAppNames) {
  TestSupport::TempDir data;
  EnvGuard xdg("XDG_DATA_HOME", data.Path().string());
  DesktopServices::Install("otherapp");
  Prefs::SetInt("MaxLevel", 2);
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "otherapp/progress.store"));
  EXPECT_FALSE(std::filesystem::exists(data / "tarnvale"));

  Engine::Application::Reset();
  DesktopServices::Install("");
  Prefs::SetInt("MaxLevel", 3);
  EXPECT_EQ(Prefs::GetInt("MaxLevel"), 3);
  EXPECT_EQ(
      Engine::Log::CountStartingWith("Store: \"\" is not the name of a data folder; progress is kept in memory only"),
      1)
      << testing::PrintToString(Engine::Log::Lines());
  EXPECT_EQ(Engine::Log::CountStartingWith("No store installed"), 0) << "said twice, by the null store too";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1) << "a store was written elsewhere";
}

// Without a sound server the desktop cannot tell whether headphones are in nor how loud
// it plays: it says so once, as it installs, and then reads no headphones and a full,
// unmuted volume; every reference the detector handed out can be released. (The test
// program names a server that is not there.)
TEST_F(DesktopServicesTest, WithoutASoundServerItReadsNoHeadphonesAndFullVolumeAndSaysSoOnce) {
  Engine::Log::Clear();
  DesktopServices::Install(kDataFolder);
  auto& bridge = Engine::PlatformBridge::Current();
  for (int i = 0; i < 2; ++i) {
    using Engine::PlatformBridge;
    Engine::BridgeRef player(bridge, bridge.FindClass(PlatformBridge::PLAYER_CLASS));
    Engine::BridgeRef activity(bridge,
                               bridge.GetStaticObjectField(player.Get(), PlatformBridge::CURRENT_ACTIVITY_FIELD));
    Engine::BridgeRef detector(bridge, bridge.NewObject(PlatformBridge::HEADSET_DETECTOR_CLASS, {activity.Get()}));
    EXPECT_FALSE(bridge.CallBooleanMethod(detector.Get(), PlatformBridge::DETECT_METHOD));
  }
  auto& volume = Engine::SystemVolume::Current();
  EXPECT_EQ(volume.Level(Engine::AudioStream::Music), 1.0f);
  EXPECT_FALSE(volume.IsMuted(Engine::AudioStream::Music));
  std::vector<std::string> said;
  for (const auto& line : Engine::Log::Lines())
    if (line.rfind("Sound server: ", 0) == 0 || line.find("headphones") != std::string::npos ||
        line.find("volume") != std::string::npos)
      said.push_back(line);
  ASSERT_EQ(said.size(), 1u) << testing::PrintToString(Engine::Log::Lines());
  EXPECT_THAT(said[0], testing::StartsWith("Sound server: none reached ("));
  EXPECT_THAT(said[0], testing::EndsWith("); this desktop reads no headphones and a full volume"));
  // What the desktop does not have fails as a platform call does.
  EXPECT_THROW(bridge.FindClass("org.example.Elsewhere"), Engine::BridgeError);
  EXPECT_THROW(bridge.NewObject(Engine::PlatformBridge::HEADSET_DETECTOR_CLASS, {}), Engine::BridgeError);
}

// With a sound server the detector and the volume service read its default output, as
// it is when the app starts: here a muted pair of headphones at 70 %.
TEST_F(DesktopServicesTest, WithASoundServerTheDetectorAndTheVolumeReadItsDefaultOutput) {
  if (!TestSupport::PrivateSoundServer::Installed())
    GTEST_SKIP() << "pulseaudio is not installed (scripts/setup.sh installs it), so no server can be started";
  const TestSupport::PrivateSoundServer server;
  ASSERT_TRUE(server.Ready()) << server.Log();
  const std::string headphones = TestSupport::PrivateSoundServer::kHeadphones;
  ASSERT_TRUE(server.Pactl({"set-sink-volume", headphones, "70%"}) &&
              server.Pactl({"set-sink-mute", headphones, "1"}) && server.Pactl({"set-default-sink", headphones}))
      << server.PactlLog();
  EnvGuard address("PULSE_SERVER", server.Address());
  Engine::Log::Clear();
  DesktopServices::Install(kDataFolder);
  EXPECT_TRUE(Engine::Log::Contains("Sound server: the headphones and the volume are read from its default output"))
      << testing::PrintToString(Engine::Log::Lines());

  auto& bridge = Engine::PlatformBridge::Current();
  using Engine::PlatformBridge;
  Engine::BridgeRef player(bridge, bridge.FindClass(PlatformBridge::PLAYER_CLASS));
  Engine::BridgeRef activity(bridge, bridge.GetStaticObjectField(player.Get(), PlatformBridge::CURRENT_ACTIVITY_FIELD));
  Engine::BridgeRef detector(bridge, bridge.NewObject(PlatformBridge::HEADSET_DETECTOR_CLASS, {activity.Get()}));
  EXPECT_TRUE(bridge.CallBooleanMethod(detector.Get(), PlatformBridge::DETECT_METHOD));
  auto& volume = Engine::SystemVolume::Current();
  EXPECT_NEAR(volume.Level(Engine::AudioStream::Music), 0.7f, 0.001f);
  EXPECT_TRUE(volume.IsMuted(Engine::AudioStream::Music));
  // The streams the app does not watch stay as they were.
  EXPECT_EQ(volume.Level(Engine::AudioStream::Ring), 1.0f);
}

TEST_F(DesktopServicesTest, TheSystemLanguageIsTheUsersLocale) {
  struct Case {
    std::optional<std::string> language, all, messages, lang;
    Engine::SystemLanguage expected;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, "it_IT.UTF-8", Engine::SystemLanguage::Italian},
      {std::nullopt, std::nullopt, "pl_PL.UTF-8", "it_IT.UTF-8", Engine::SystemLanguage::Polish},
      {std::nullopt, "fr_FR.UTF-8", "pl_PL.UTF-8", "it_IT.UTF-8", Engine::SystemLanguage::French},
      {"nl:de", "fr_FR.UTF-8", std::nullopt, "it_IT.UTF-8", Engine::SystemLanguage::Dutch},
  };
  for (const Case& c : cases) {
    EnvGuard language("LANGUAGE", c.language), all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages),
        lang("LANG", c.lang);
    DesktopServices::Install(kDataFolder);
    EXPECT_EQ(Engine::DeviceLocale::Language(), c.expected) << Engine::DeviceLocale::Current().Locale();
  }
}

TEST_F(DesktopServicesTest, AssetRootsReachTheSoundsGeneratedAtBuildTime) {
  EnvGuard assets("TARNVALE_ASSETS", std::nullopt);
  DesktopServices::Install(kDataFolder);
  ASSERT_EQ(Engine::Resources::Roots().size(), 2u);
  auto clip = Engine::Resources::Load<Engine::AudioClip>("Signal/quorlypcm01");
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->Length(), 0);

  // A root list from the environment is taken as it stands.
  TestSupport::TempDir elsewhere;
  EnvGuard named("TARNVALE_ASSETS", elsewhere.Path().string());
  DesktopServices::Install(kDataFolder);
  EXPECT_EQ(Engine::Resources::Roots(), std::vector<std::filesystem::path>{elsewhere.Path()});
}

// A root named by the environment that does not exist is said once, at the start, so a
// mistyped path does not pass for assets that are missing one by one.
TEST_F(DesktopServicesTest, AssetRootsThatDoNotExistAreNamedInTheLog) {
  TestSupport::TempDir present;
  const auto absent = present / "absent";
  const auto alsoAbsent = present / "also-absent";
  const struct {
    std::string roots;
    std::vector<std::string> logged;
  } cases[] = {
      {present.Path().string(), {}},
      {absent.string() + ":" + present.Path().string() + ":" + alsoAbsent.string(),
       {"Assets: roots not found: " + absent.string() + ", " + alsoAbsent.string()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roots);
    Engine::Application::Reset();
    EnvGuard assets("TARNVALE_ASSETS", c.roots);
    DesktopServices::Install(kDataFolder);
    std::vector<std::string> logged;
    for (const auto& line : Engine::Log::Lines())
      if (line.rfind("Assets: ", 0) == 0) logged.push_back(line);
    EXPECT_EQ(logged, c.logged);
  }
}

}  // namespace
