/*
 * Checks which folder a spoken line is loaded from, how long the player keeps it, and that one
 * line replaces another. The fixture stores the same line at different lengths, so a clip's length
 * tells its folder. The language is global while the localize flag belongs to each player, and
 * both must be set before the first lookup of a line, because the player keeps what it loaded.
 */
#include "audio/VoicePlayerScript.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/device/SystemLanguage.h"
#include "shell/LocalizationManager.h"
#include "support/ClipFolder.h"
#include "support/ErrorOf.h"

using Engine::AudioSource;
using Engine::GameObject;
using Engine::SystemLanguage;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;

namespace Tarnvale {
namespace {

using TestSupport::ErrorOf;

// The same line in the plain folder and in two language folders, each of its own length
// so that a test can tell which one was loaded.
class VoicePlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    clips.Add("voice/narrator/hello", 1.0);
    clips.Add("it/voice/narrator/hello", 2.0);
    clips.Add("en/voice/narrator/hello", 3.0);
    clips.Add("voice/narrator/plainOnly", 0.5);
    auto* object = GameObject::Create("VoicePlayer");
    object->AddComponent<AudioSource>();
    player = object->AddComponent<VoicePlayerScript>();
    harness.RunFrames(1);
  }

  Harness harness;
  TestSupport::ClipFolder clips;
  VoicePlayerScript* player = nullptr;
};

TEST_F(VoicePlayerTest, LinesComeFromTheLanguageFolderOnlyWhenLocalized) {
  struct Case {
    bool localize;
    SystemLanguage language;
    double length;
  };
  // Italian gives 1.0 s from the plain folder when not localized and 2.0 s when localized. Greek
  // has no folder here and falls back to the English line of 3.0 s.
  for (const Case c : {Case{false, SystemLanguage::Italian, 1.0}, Case{true, SystemLanguage::Italian, 2.0},
                       Case{true, SystemLanguage::English, 3.0}, Case{true, SystemLanguage::Greek, 3.0}}) {
    SCOPED_TRACE(std::string(Engine::LanguageName(c.language)) + (c.localize ? " localized" : " plain"));
    // Each case gets a new player, since one that had already loaded "hello" would return its kept
    // clip.
    auto* object = GameObject::Create("Voice");
    object->AddComponent<AudioSource>();
    auto* voice = object->AddComponent<VoicePlayerScript>();
    voice->localize = c.localize;
    LocalizationManager::SetLanguage(c.language);
    EXPECT_DOUBLE_EQ(voice->getClip("hello")->Length(), c.length);
  }
}

TEST_F(VoicePlayerTest, AMissingLineRaisesAndIsTriedAgainLater) {
  EXPECT_EQ(ErrorOf([&] { player->Play("bye"); }), "Voice <bye> not found.");

  // A line of the plain folder is not there for a localized player.
  player->localize = true;
  LocalizationManager::SetLanguage(SystemLanguage::Italian);
  EXPECT_EQ(ErrorOf([&] { player->getClip("plainOnly"); }), "Voice <plainOnly> not found.");
  EXPECT_TRUE(Loudspeaker::Current().Sounds().empty());

  // The same name failed a moment ago, so finding it now shows that the failure was not kept.
  clips.Add("it/voice/narrator/plainOnly", 0.25);
  EXPECT_DOUBLE_EQ(player->getClip("plainOnly")->Length(), 0.25);
}

TEST_F(VoicePlayerTest, ALoadedLineIsKeptForTheLifeOfThePlayer) {
  player->localize = true;
  LocalizationManager::SetLanguage(SystemLanguage::Italian);
  player->Play("hello");
  LocalizationManager::SetLanguage(SystemLanguage::English);
  // Both the language and the folder have changed: a new lookup would find the English 3.0 s, so
  // 2.0 s can only be the kept clip.
  clips.Remove("it/voice/narrator/hello");
  EXPECT_DOUBLE_EQ(player->getClip("hello")->Length(), 2.0);
}

TEST_F(VoicePlayerTest, ANewLineCutsOffTheOneBefore) {
  player->Play("hello");
  // Ten frames are a sixth of a second, so the 1 s line is still sounding when the next one
  // starts.
  harness.RunFrames(10);
  player->Play("plainOnly");
  const auto& heard = Loudspeaker::Current().Sounds();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[0].cutOff);
  // The old line ends at the moment the new one starts, with neither a gap nor an overlap.
  EXPECT_EQ(heard[0].end, heard[1].start);
  EXPECT_EQ(Loudspeaker::Current().Sounding(), std::vector<std::string>{"plainOnly"});
}

}  // namespace
}  // namespace Tarnvale
