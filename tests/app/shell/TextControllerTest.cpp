/*
 * Checks that the text controller turns a key into the content of a text file, choosing the folder
 * from the language, the localize flag and the resources path. The first tests compare its answers
 * with the project's own asset files, read directly from disk. The later ones point the resource
 * loader at a temporary folder, where files can be added or changed to test missing keys and
 * caching. Every lookup goes through a controller made in a newly loaded scene, because a
 * controller keeps what it has once loaded.
 */
#include "shell/TextControllerScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "shell/LocalizationManager.h"
#include "shell/TextKeys.h"
#include "support/TempDir.h"

namespace Tarnvale {
namespace {

using Engine::SystemLanguage;
using Engine::Headless::Device;

// Reads the file in binary mode so that line endings are compared as stored. A file that cannot be
// opened gives an empty string and no error, so a caller has to check for that itself.
std::string ReadAsset(const std::string& prefix, std::string_view key) {
  std::ifstream in(std::filesystem::path(TARNVALE_SOURCE_ASSETS_DIR) / prefix / "text" / (std::string(key) + ".txt"),
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

class TextControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Scenes::Register("Empty", [] {});
  }

  // The controller of a newly loaded scene.
  TextControllerScript& NewScene() {
    // The load comes first: a controller created before it would belong to the scene being
    // replaced.
    harness.LoadScene("Empty");
    Engine::GameObject::Create("TextController")->AddComponent<TextControllerScript>();
    return *TextControllerScript::Instance();
  }

  Engine::Headless::Harness harness;
};

TEST_F(TextControllerTest, EveryKeyResolvesInEveryLanguage) {
  const SystemLanguage languages[] = {SystemLanguage::English, SystemLanguage::Italian, SystemLanguage::German,
                                      SystemLanguage::French,  SystemLanguage::Spanish, SystemLanguage::Portuguese,
                                      SystemLanguage::Dutch,   SystemLanguage::Polish,  SystemLanguage::Turkish};
  for (SystemLanguage language : languages) {
    LocalizationManager::SetLanguage(language);
    const std::string prefix = LocalizationManager::LanguagePrefix();
    TextControllerScript& texts = NewScene();
    for (std::string_view key : TextKeys::ALL) {
      const std::string expected = ReadAsset(prefix, key);
      // Without this check a missing asset would show up only as a confusing mismatch or a failed
      // lookup. It ends the whole test, so later languages are not tried.
      ASSERT_FALSE(expected.empty()) << prefix << "/text/" << key;
      EXPECT_EQ(texts.GetTextFromName(std::string(key)), expected) << prefix << "/text/" << key;
    }
  }
}

TEST_F(TextControllerTest, DeviceLanguageChoosesTheFolder) {
  // Each pair is a device locale and the folder it must lead to. Both separators and an encoding
  // suffix are covered, Turkish maps to "tk", and the languages without texts fall back to "en".
  const std::pair<const char*, const char*> cases[] = {{"tr_TR.UTF-8", "tk"}, {"de-AT", "de"}, {"el_GR", "en"},
                                                       {"cs_CZ", "en"},       {"ja", "en"},    {"sk", "en"}};
  for (const auto& [locale, prefix] : cases) {
    SCOPED_TRACE(locale);
    Device::SetLocale(locale);
    // Has to follow SetLocale, since this call is what picks up the device's language.
    LocalizationManager::Init();
    EXPECT_EQ(NewScene().GetTextFromName(TextKeys::POPUP_VOL_MESSAGE), ReadAsset(prefix, TextKeys::POPUP_VOL_MESSAGE));
  }
  // The folders really differ, so the check above can tell them apart.
  EXPECT_NE(ReadAsset("tk", TextKeys::POPUP_VOL_MESSAGE), ReadAsset("en", TextKeys::POPUP_VOL_MESSAGE));
  EXPECT_NE(ReadAsset("de", TextKeys::POPUP_VOL_MESSAGE), ReadAsset("en", TextKeys::POPUP_VOL_MESSAGE));
}

class TextControllerFixtureTest : public TextControllerTest {
 protected:
  void SetUp() override {
    // The base version registers the Empty scene, and NewScene could not load it otherwise.
    TextControllerTest::SetUp();
    Engine::Resources::SetRoots({root.Path()});
    LocalizationManager::SetLanguage(SystemLanguage::German);
  }
  TestSupport::TempDir root;
};

TEST_F(TextControllerFixtureTest, PathComesFromTheFolderAndTheLocalizeFlag) {
  // The same key gets different content in every folder, so a wrong path shows in the failure
  // message. This text ends in a real line break, then a backslash and an n, then a space.
  root.Write("de/text/G06.txt", "LEVEL <LEVEL_NUMBER>\n\\n ");
  root.Write("en/text/G06.txt", "english");
  root.Write("text/G06.txt", "unprefixed");
  root.Write("de/labels/G06.txt", "german label");
  root.Write("labels/G06.txt", "plain label");
  struct Case {
    bool localize;
    const char* resourcesPath;
    const char* text;
  };
  const Case cases[] = {
      // The content is taken whole: no trimming, no escapes; callers replace the placeholders.
      {true, "text", "LEVEL <LEVEL_NUMBER>\n\\n "},
      {false, "text", "unprefixed"},
      {true, "labels", "german label"},
      {false, "labels", "plain label"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.resourcesPath) + (c.localize ? " localized" : " plain"));
    // The cache is keyed by the text's name alone. A controller shared between the cases would
    // answer G06 with the first case's text, whatever the flag and path say.
    TextControllerScript& texts = NewScene();
    texts.localize = c.localize;
    texts.resourcesPath = c.resourcesPath;
    EXPECT_EQ(texts.GetTextFromName("G06"), c.text);
  }
}

TEST_F(TextControllerFixtureTest, MissingKeyFailsNamingItAndCachesNothing) {
  TextControllerScript& texts = NewScene();
  try {
    texts.GetTextFromName("PU99");
    FAIL() << "a missing text was found";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Text <PU99> not found.");
  }
  // A remembered failure would hide the German file that is written later in this test.
  EXPECT_TRUE(texts.textContents.empty());

  // Present in another language only: there is no fallback.
  root.Write("en/text/PU99.txt", "english only");
  EXPECT_THROW(texts.GetTextFromName("PU99"), std::runtime_error);

  root.Write("de/text/PU99.txt", "jetzt da");
  // The same controller now finds the text with no cache cleared in between, so the resource
  // loader must not remember the earlier misses either.
  EXPECT_EQ(texts.GetTextFromName("PU99"), "jetzt da");
}

TEST_F(TextControllerFixtureTest, TextIsLoadedOnceForTheLifeOfTheController) {
  root.Write("de/text/G01.txt", "erste Fassung");
  TextControllerScript& texts = NewScene();
  EXPECT_EQ(texts.GetTextFromName("G01"), "erste Fassung");
  ASSERT_EQ(texts.textContents.count("G01"), 1u);

  // Neither the changed file nor an emptied resource cache reaches the controller again.
  root.Write("de/text/G01.txt", "zweite Fassung");
  // Clearing this cache leaves the controller's own map as the only place the old text can come
  // from. It also lets the next controller read the changed file.
  Engine::Resources::ClearCache();
  EXPECT_EQ(texts.GetTextFromName("G01"), "erste Fassung");
  EXPECT_EQ(texts.textContents.size(), 1u);

  // The next scene's controller starts with an empty cache.
  EXPECT_EQ(NewScene().GetTextFromName("G01"), "zweite Fassung");
}

}  // namespace
}  // namespace Tarnvale
