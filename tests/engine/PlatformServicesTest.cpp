// The one platform interface: every service installed by one call and taken away again
// by a reset unless the platform is kept; without a platform, the runtime's null
// services, which stand in for nothing real and each say once what is missing.
#include "engine/PlatformServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/device/AdjustableVolume.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/DisplaySettings.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/SystemVolume.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/TextMeasurer.h"

namespace {

using Engine::Application;
using Engine::AudioStream;
using Engine::PlatformServices;
using testing::ElementsAre;
using testing::IsEmpty;

// One frame at 60 Hz, handed to RunFrame by hand so that time advances only when a test says so.
constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

// Reports the locale string it was given. Turning that string into a language is left to
// DeviceLocale::Language, so "it_IT.UTF-8" and "it" both test that step and must both read as
// Italian.
class FixedLocale final : public Engine::DeviceLocale {
 public:
  explicit FixedLocale(std::string locale) : locale_(std::move(locale)) {}
  std::string Locale() const override { return locale_; }

 private:
  std::string locale_;
};

// Answers every call without failing, unlike the null bridge, which throws. The test that installs
// it compares only its address.
class AnsweringBridge final : public Engine::PlatformBridge {
 public:
  ObjectRef FindClass(const std::string&) override { return 1; }
  ObjectRef GetStaticObjectField(ObjectRef, const std::string&) override { return 2; }
  ObjectRef NewObject(const std::string&, const std::vector<ObjectRef>&) override { return 3; }
  bool CallBooleanMethod(ObjectRef, const std::string&) override { return true; }
  void Release(ObjectRef) override {}
};

// Writes each applied setting down as text in one list, so a single comparison checks the values,
// the number of calls and their order.
class RecordingDisplay final : public Engine::DisplaySettings::Applier {
 public:
  std::vector<std::string> calls;
  void ApplySleepTimeout(int timeout) override { calls.push_back("sleep " + std::to_string(timeout)); }
  void ApplyTextureLimit(int limit) override { calls.push_back("textures " + std::to_string(limit)); }
};

class WideMeasurer final : public Engine::TextMeasurer {
 public:
  float Width(const std::string&, std::string_view, int) const override { return 100; }
  float LineHeight(const std::string&, int) const override { return 10; }
};

// Stops keeping a platform installed when the test ends, also when it fails early, so
// that no later test runs on this test's platform.
struct StopKeeping {
  ~StopKeeping() {
    // The maker has to be dropped before the reset, since a reset with a maker still in place
    // would install its platform again.
    Engine::KeepPlatformInstalled(nullptr);
    Application::Reset();
  }
};

TEST(NullServicesTest, EachSaysOnceInEveryRunWhatIsMissing) {
  // One service and the single log line its absence must give: what labels the trace, use touches
  // the service once, and line is the exact text expected.
  struct Case {
    const char* what;
    std::function<void()> use;
    std::string line;
  };
  const Case cases[] = {
      {"mixer", [] { Engine::Mixer::Current()->PlayVoice(Engine::Mixer::NextVoiceId(), {}); },
       "No mixer installed: sounds are not played."},
      {"volume", [] { (void)Engine::SystemVolume::Current().Level(AudioStream::Music); },
       "No volume service installed: every stream reads as full and not muted."},
      {"bridge",
       [] {
         // The null bridge throws besides logging. Catching the error inside the case lets the
         // loop use it twice like the others.
         EXPECT_THROW(Engine::PlatformBridge::Current().FindClass(Engine::PlatformBridge::PLAYER_CLASS),
                      Engine::BridgeError);
       },
       "No platform bridge installed: calls into the platform fail."},
      {"locale", [] { (void)Engine::DeviceLocale::Language(); },
       "No device locale installed: the system language reads as unknown."},
      {"store", [] { Engine::Prefs::SetInt("MaxLevel", 3); }, "No store installed: progress is kept in memory only."},
      {"display", [] { Engine::DisplaySettings::SetSleepTimeout(Engine::DisplaySettings::NEVER_SLEEP); },
       "No display settings installed: the sleep timeout and the texture limit are not applied."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second run shows that a reset also clears the memory of what was already said: the same
    // line must appear again, once.
    for (int run = 0; run < 2; ++run) {
      Application::Reset();
      // The reset must have emptied the log, or the comparison below would also see lines of the
      // case before.
      ASSERT_THAT(Engine::Log::Lines(), IsEmpty());
      c.use();
      // The second use must add nothing, so the log still holds exactly one line.
      c.use();
      EXPECT_THAT(Engine::Log::Lines(), ElementsAre(c.line)) << "run " << run;
    }
  }
  Application::Reset();
}

TEST(NullServicesTest, WhatTheAppReadsWithoutAPlatform) {
  Application::Reset();
  EXPECT_FLOAT_EQ(Engine::SystemVolume::Current().Level(AudioStream::Music), 1.0f);
  EXPECT_FALSE(Engine::SystemVolume::Current().IsMuted(AudioStream::Music));
  EXPECT_EQ(dynamic_cast<Engine::AdjustableVolume*>(&Engine::SystemVolume::Current()), nullptr)
      << "nobody may turn a volume that nobody reads";
  EXPECT_EQ(Engine::DeviceLocale::Language(), Engine::SystemLanguage::Unknown);
  // Caught by hand because the message is checked too: it has to name the class that could not be
  // created.
  try {
    Engine::PlatformBridge::Current().NewObject(Engine::PlatformBridge::HEADSET_DETECTOR_CLASS, {});
    ADD_FAILURE() << "the null bridge answered";
  } catch (const Engine::BridgeError& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr(Engine::PlatformBridge::HEADSET_DETECTOR_CLASS));
  }

  // Progress lasts for the run, not beyond it.
  Engine::Prefs::SetInt("MaxLevel", 4);
  EXPECT_EQ(Engine::Prefs::GetInt("MaxLevel"), 4);
  // The reset ends the run, and with it the values that were kept in memory.
  Application::Reset();
  EXPECT_FALSE(Engine::Prefs::HasKey("MaxLevel"));

  // A source plays on the null mixer as it would on a real one: its clip runs its length.
  auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
  // The clip of 0.1 s lasts 6 frames at 60 Hz. It still plays after the first frame below, and the
  // six that follow bring the total to 7 frames, about 0.117 s, which is past its end.
  source->SetClip(std::make_shared<Engine::AudioClip>(Engine::AudioClip::Silent("tone", 0.1)));
  source->Play();
  Application::RunFrame(kFrame);
  EXPECT_TRUE(source->IsPlaying());
  for (int i = 0; i < 6; ++i) Application::RunFrame(kFrame);
  EXPECT_FALSE(source->IsPlaying());
  Application::Reset();
}

TEST(InstallPlatformTest, InstallsEveryServiceAndTheNullOnesForWhatIsLeftOut) {
  Application::Reset();
  int renders = 0;
  const auto display = std::make_shared<RecordingDisplay>();
  // The test keeps its own share of every service, so it can compare them by identity after the
  // install. Designated initializers have to follow the order in which the fields are declared.
  PlatformServices services{
      .flags = {.mobile = true, .editor = false, .development = false},
      .mixer = std::make_shared<Engine::SoftwareMixer>(Engine::SoftwareMixer::Format{}),
      .volume = std::make_shared<Engine::AdjustableVolume>(),
      .bridge = std::make_shared<AnsweringBridge>(),
      .locale = std::make_shared<FixedLocale>("it_IT.UTF-8"),
      .store = std::make_shared<Engine::MemoryStore>(),
      .assetRoots = {"/nowhere/first", "/nowhere/second"},
      .display = display,
      .textMeasurer = std::make_shared<WideMeasurer>(),
      .render = [&] { ++renders; },
  };
  // Every optional part is set here, so nothing may be reported as missing.
  EXPECT_THAT(services.Missing(), IsEmpty());
  Engine::InstallPlatform(services);

  EXPECT_EQ(Engine::Mixer::Current(), services.mixer);
  EXPECT_EQ(&Engine::SystemVolume::Current(), services.volume.get());
  EXPECT_EQ(&Engine::PlatformBridge::Current(), services.bridge.get());
  // The language comes from "it_IT.UTF-8", so the territory and the encoding after the language
  // code must not disturb the reading.
  EXPECT_EQ(Engine::DeviceLocale::Language(), Engine::SystemLanguage::Italian);
  EXPECT_EQ(&Engine::Prefs::CurrentStore(), services.store.get());
  EXPECT_EQ(Engine::Resources::Roots(), services.assetRoots);
  EXPECT_EQ(&Engine::TextMeasurer::Current(), services.textMeasurer.get());
  EXPECT_TRUE(Engine::Platform::IsMobile());
  EXPECT_FALSE(Engine::Platform::IsEditor() || Engine::Platform::IsDevelopmentBuild());
  // Installing a display hands it both current settings straight away, the sleep timeout first,
  // without waiting for the app to change one.
  EXPECT_THAT(display->calls, ElementsAre("sleep -2", "textures 0"));
  Application::RunFrame(kFrame);
  Application::RunFrame(kFrame);
  // The render hook runs once in each frame.
  EXPECT_EQ(renders, 2);

  // Installed again without them, every service is the null one once more.
  const PlatformServices none;
  // A default set lacks all nine parts, and Missing names them in the order of the fields. The
  // flags are not among them.
  EXPECT_THAT(none.Missing(), ElementsAre("mixer", "volume", "bridge", "locale", "store", "assetRoots", "display",
                                          "textMeasurer", "render"));
  Engine::InstallPlatform(none);
  // services still holds the old objects, so a new one cannot have been given the same address and
  // these comparisons mean what they say.
  EXPECT_NE(Engine::Mixer::Current(), services.mixer);
  EXPECT_NE(&Engine::SystemVolume::Current(), services.volume.get());
  EXPECT_NE(&Engine::PlatformBridge::Current(), services.bridge.get());
  EXPECT_NE(&Engine::Prefs::CurrentStore(), services.store.get());
  EXPECT_NE(&Engine::TextMeasurer::Current(), services.textMeasurer.get());
  EXPECT_EQ(Engine::Resources::Roots(), Engine::Resources::DefaultRoots());
  EXPECT_EQ(Engine::DeviceLocale::Language(), Engine::SystemLanguage::Unknown);
  EXPECT_FALSE(Engine::Platform::IsMobile());
  Engine::DisplaySettings::SetTextureLimit(2);
  // The two calls date from the first install. The new texture limit must not reach a display that
  // is no longer installed.
  EXPECT_EQ(display->calls.size(), 2u);
  Application::RunFrame(kFrame);
  EXPECT_EQ(renders, 2);
  Application::Reset();
}

TEST(InstallPlatformTest, AResetTakesThePlatformAwayUnlessItIsKept) {
  Application::Reset();
  int renders = 0;
  const auto mixer = std::make_shared<Engine::SoftwareMixer>(Engine::SoftwareMixer::Format{});
  // Only a mixer and a render hook are given. The checks after the reset look at exactly these
  // two.
  Engine::InstallPlatform({.mixer = mixer, .render = [&] { ++renders; }});
  Application::Reset();
  EXPECT_NE(Engine::Mixer::Current(), mixer);
  Application::RunFrame(kFrame);
  EXPECT_EQ(renders, 0) << "the render hook of a platform that is gone was called";

  // Kept: from the next reset on, each one ends with a fresh set from the maker.
  int made = 0;
  // Declared after renders and made, which the maker captures by reference, so it is destroyed
  // before them. The maker and its render hook are then gone while both counters still exist, even
  // when an assertion leaves the test early.
  StopKeeping stop;
  // The call returns the maker that was kept before, which is empty here, and does not run the new
  // one: made stays at 0 until the next reset.
  auto outer = Engine::KeepPlatformInstalled([&] {
    ++made;
    return PlatformServices{.locale = std::make_shared<FixedLocale>("it"),
                            .store = std::make_shared<Engine::MemoryStore>(),
                            .render = [&] { ++renders; }};
  });
  EXPECT_FALSE(outer);
  EXPECT_EQ(made, 0);
  Application::Reset();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Engine::DeviceLocale::Language(), Engine::SystemLanguage::Italian);
  // Written to the store of this run. The maker creates a new store on each call, so the value
  // must be gone after the next reset.
  Engine::Prefs::SetInt("MaxLevel", 5);
  Application::RunFrame(kFrame);
  EXPECT_EQ(renders, 1);

  Application::Reset();
  EXPECT_EQ(made, 2);
  EXPECT_FALSE(Engine::Prefs::HasKey("MaxLevel")) << "the store of the run before was kept";
  // Neither the reset, the fresh install nor the lookup of the key may have logged anything.
  EXPECT_THAT(Engine::Log::Lines(), IsEmpty());

  // Stopped: the maker comes back, and the next reset leaves the null services.
  EXPECT_TRUE(Engine::KeepPlatformInstalled(nullptr));
  Application::Reset();
  // The count stays at 2 because the last reset no longer calls the maker. The render count stays
  // at 1 for the same reason, although another frame is run.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(Engine::DeviceLocale::Language(), Engine::SystemLanguage::Unknown);
  Application::RunFrame(kFrame);
  EXPECT_EQ(renders, 1);
}

}  // namespace
