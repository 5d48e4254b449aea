/*
 * Checks how locale strings, language codes and language names map to SystemLanguage values, and
 * which environment variable decides the locale. The first test reads a table of locale strings,
 * and the second goes from each language to its name and code and back. The last one changes the
 * environment of the whole process, so it saves the four variables before its cases and puts them
 * back after them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/device/SystemLanguage.h"

using Engine::LanguageCode;
using Engine::LanguageFromLocale;
using Engine::LanguageFromName;
using Engine::LanguageName;
using Engine::SystemLanguage;

namespace {

TEST(SystemLanguageTest, LocaleStringsNameTheirLanguage) {
  // Region, encoding and modifier do not count, nor does letter case: TR_tr is Turkish and
  // nl_BE@euro is Dutch. The older codes iw and in still give Hebrew and Indonesian. A full name
  // such as english is not a code, so it gives Unknown.
  const std::vector<std::pair<std::string, SystemLanguage>> cases{
      {"it_IT.UTF-8", SystemLanguage::Italian},  {"pt-BR", SystemLanguage::Portuguese},
      {"tr", SystemLanguage::Turkish},           {"TR_tr", SystemLanguage::Turkish},
      {"nl_BE@euro", SystemLanguage::Dutch},     {"de_AT", SystemLanguage::German},
      {"el_GR", SystemLanguage::Greek},          {"cs_CZ", SystemLanguage::Czech},
      {"ja_JP.eucJP", SystemLanguage::Japanese}, {"en_US.UTF-8", SystemLanguage::English},
      {"iw_IL", SystemLanguage::Hebrew},         {"in_ID", SystemLanguage::Indonesian},
      {"nb_NO", SystemLanguage::Norwegian},      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},        {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},        {"english", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageFromLocale(locale), language) << '"' << locale << '"';
}

TEST(SystemLanguageTest, EveryLanguageIsFoundAgainByItsNameAndItsCode) {
  // Counts through the enum by value, so the languages must run from 0 without gaps, with Unknown
  // right after the last.
  for (int i = 0; i < static_cast<int>(SystemLanguage::Unknown); ++i) {
    auto language = static_cast<SystemLanguage>(i);
    SCOPED_TRACE(std::string(LanguageName(language)));
    EXPECT_NE(LanguageName(language), "Unknown");
    EXPECT_EQ(LanguageFromName(LanguageName(language)), language);
    EXPECT_EQ(LanguageCode(language).size(), 2u);
    EXPECT_EQ(LanguageFromLocale(LanguageCode(language)), language);
  }
  EXPECT_EQ(LanguageName(SystemLanguage::Unknown), "Unknown");
  EXPECT_EQ(LanguageFromName("ITALIAN"), SystemLanguage::Italian);
  EXPECT_EQ(LanguageFromName("Klingon"), SystemLanguage::Unknown);
}

struct EnvironmentCase {
  std::optional<std::string> language, lcAll, lcMessages, lang;
  std::string expected;
};

TEST(SystemLanguageTest, EnvironmentGivesTheMessagesLocale) {
  // The values handed to set are matched to these names by index, so the order must be that of the
  // fields in EnvironmentCase.
  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved;
  for (const char* n : names)
    saved.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
  // An absent value removes the variable instead of leaving what the case before had set.
  auto set = [&](const std::vector<std::optional<std::string>>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] ? ::setenv(names[i], values[i]->c_str(), 1) : ::unsetenv(names[i]);
  };

  // LC_ALL wins over LC_MESSAGES, which wins over LANG. LANGUAGE supplies its first entry, pl out
  // of pl:en, but only over a locale other than C: with LANGUAGE alone set, the result stays C.
  const std::vector<EnvironmentCase> cases{
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "C"},
      {std::nullopt, std::nullopt, std::nullopt, "de_DE.UTF-8", "de_DE.UTF-8"},
      {std::nullopt, std::nullopt, "fr_FR", "de_DE", "fr_FR"},
      {std::nullopt, "it_IT", "fr_FR", "de_DE", "it_IT"},
      {"pl:en", std::nullopt, std::nullopt, "de_DE", "pl"},
      {"pl:en", "C", std::nullopt, "de_DE", "C"},  // a C locale turns the list off
      {"pl", std::nullopt, std::nullopt, std::nullopt, "C"},
      {"", std::nullopt, std::nullopt, "es_ES", "es_ES"},
  };
  for (const auto& c : cases) {
    set({c.language, c.lcAll, c.lcMessages, c.lang});
    // EXPECT rather than ASSERT: a failed case must not leave the test before the saved variables
    // are restored.
    EXPECT_EQ(Engine::LocaleFromEnvironment(), c.expected);
  }
  set(saved);
}

}  // namespace
