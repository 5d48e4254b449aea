/*
 * Tests how a language is chosen and which folder its texts and voices are then loaded from. The
 * choice is static: it is read from the device on first use and holds until SetLanguage, Init or
 * an application reset, so the order of calls inside a test matters. Loading puts the language's
 * prefix in front of the path it is given. Languages without texts of their own share the English
 * folder.
 */
#include "shell/LocalizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "support/TempDir.h"

namespace Tarnvale {
namespace {

using Engine::SystemLanguage;
using Engine::TextAsset;
using Engine::Headless::Device;

// The choice outlives any one object, while several tests count on theirs being the first use. No
// language may therefore carry over from the test before, and each test starts with a new harness.
class LocalizationManagerTest : public testing::Test {
 protected:
  Engine::Headless::Harness harness;
};

struct PrefixCase {
  SystemLanguage language;
  const char* prefix;
};

// The nine languages with texts of their own; every other one reads English.
constexpr PrefixCase kLocalized[] = {
    {SystemLanguage::English, "en"}, {SystemLanguage::Italian, "it"}, {SystemLanguage::German, "de"},
    {SystemLanguage::French, "fr"},  {SystemLanguage::Spanish, "es"}, {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Dutch, "nl"},   {SystemLanguage::Polish, "pl"},  {SystemLanguage::Turkish, "tk"},
};

TEST_F(LocalizationManagerTest, EachLanguageSelectsItsFolder) {
  std::vector<PrefixCase> cases(std::begin(kLocalized), std::end(kLocalized));
  // Greek, Slovak, Czech and Hungarian have prefixes but no texts.
  for (SystemLanguage english :
       {SystemLanguage::Greek, SystemLanguage::Slovak, SystemLanguage::Czech, SystemLanguage::Hungarian,
        SystemLanguage::Japanese, SystemLanguage::Russian, SystemLanguage::Unknown})
    cases.push_back({english, "en"});
  for (const auto& [language, prefix] : cases) {
    SCOPED_TRACE(std::string(Engine::LanguageName(language)));
    EXPECT_STREQ(LocalizationManager::PrefixOf(language), prefix);
    LocalizationManager::SetLanguage(language);
    // The language stays what was asked for even where the texts fall back: Greek is still Greek
    // while its prefix is "en".
    EXPECT_EQ(LocalizationManager::Language(), language);
    EXPECT_EQ(LocalizationManager::LanguagePrefix(), prefix);
  }
}

TEST_F(LocalizationManagerTest, EveryPrefixInUseHasItsFolderInTheAssets) {
  std::set<std::string> prefixes;
  for (const auto& [language, prefix] : kLocalized) {
    SCOPED_TRACE(prefix);
    prefixes.insert(prefix);
    // Looks at the source assets on disk, so changing a prefix without renaming its folder fails
    // here.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(TARNVALE_SOURCE_ASSETS_DIR) / prefix / "text"));
  }
  // The set drops repeats, so two languages with one prefix would leave it smaller than the table.
  EXPECT_EQ(prefixes.size(), std::size(kLocalized)) << "two languages share a folder";
}

TEST_F(LocalizationManagerTest, LanguageIsReadFromTheDeviceOnFirstUseAndOnInit) {
  // Must come before the first call to the manager, because that call is what reads the device.
  Device::SetLocale("tr_TR.UTF-8");
  // The folder is "tk" although the locale begins with "tr", so a prefix cannot simply be cut from
  // the locale.
  EXPECT_EQ(LocalizationManager::LanguagePrefix(), "tk");

  // Read once, the language stays for the run until start-up reads it again.
  Device::SetLanguage(SystemLanguage::German);
  EXPECT_EQ(LocalizationManager::Language(), SystemLanguage::Turkish);
  LocalizationManager::Init();
  EXPECT_EQ(LocalizationManager::Language(), SystemLanguage::German);

  // A language set by hand holds until the next Init.
  LocalizationManager::SetLanguage(SystemLanguage::Italian);
  Device::SetLanguage(SystemLanguage::French);
  EXPECT_EQ(LocalizationManager::LanguagePrefix(), "it");
  LocalizationManager::Init();
  EXPECT_EQ(LocalizationManager::LanguagePrefix(), "fr");

  // A fresh run reads the device afresh.
  Engine::Application::Reset();
  // No Init follows this time: after the reset, the next question about the language reads the
  // device by itself.
  Device::SetLocale("el_GR");
  EXPECT_EQ(LocalizationManager::Language(), SystemLanguage::Greek);
  EXPECT_EQ(LocalizationManager::LanguagePrefix(), "en");
}

TEST_F(LocalizationManagerTest, SettingTheLanguageBeforeFirstUseIsNotOverwrittenByTheDevice) {
  Device::SetLanguage(SystemLanguage::Spanish);
  // Setting the language has to count as the first use. Otherwise LanguagePrefix would still read
  // the device and put Spanish back.
  LocalizationManager::SetLanguage(SystemLanguage::Dutch);
  EXPECT_EQ(LocalizationManager::LanguagePrefix(), "nl");
}

TEST_F(LocalizationManagerTest, LoadsResourcesFromTheLanguageFolder) {
  // Each wrong lookup would show a different text: "Welcome" for the wrong language, "unprefixed"
  // for a path without its prefix, "not narration" for a search one folder too high.
  TestSupport::TempDir root;
  root.Write("de/voice/narrator/intro.txt", "Willkommen");
  root.Write("de/voice/narrator/level/win.txt", "Gewonnen");
  root.Write("de/voice/other.txt", "not narration");
  root.Write("en/voice/narrator/intro.txt", "Welcome");
  root.Write("voice/narrator/intro.txt", "unprefixed");
  Engine::Resources::SetRoots({root.Path()});

  LocalizationManager::SetLanguage(SystemLanguage::German);
  auto intro = LocalizationManager::LoadResource<TextAsset>("voice/narrator/intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->Text(), "Willkommen");
  // A resource that does not exist gives null, not an exception.
  EXPECT_EQ(LocalizationManager::LoadResource<TextAsset>("voice/narrator/outro"), nullptr);

  std::vector<std::string> all;
  for (const auto& text : LocalizationManager::LoadResources<TextAsset>("voice/narrator")) all.push_back(text->Text());
  // Subfolders are searched too, which brings in level/win. Comparing vectors also pins the order.
  EXPECT_EQ(all, (std::vector<std::string>{"Willkommen", "Gewonnen"}));

  // Hungarian reads from "en". The same path must now give the English text, so nothing loaded for
  // German may be reused for it.
  LocalizationManager::SetLanguage(SystemLanguage::Hungarian);
  intro = LocalizationManager::LoadResource<TextAsset>("voice/narrator/intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->Text(), "Welcome");
  // The English folder holds a single narrator file; a count of 2 or more would mean that other
  // folders leak in.
  EXPECT_EQ(LocalizationManager::LoadResources<TextAsset>("voice/narrator").size(), 1u);
}

}  // namespace
}  // namespace Tarnvale
