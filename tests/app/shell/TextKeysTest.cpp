#include "shell/TextKeys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "signalling/DragonAction.h"
#include "signalling/SignalCodes.h"

using Tarnvale::DragonAction;
using Tarnvale::SignalCodes;
using Tarnvale::TextKeys;
namespace fs = std::filesystem;

namespace {

const char* const kLanguages[] = {"en", "it", "de", "fr", "es", "pt", "nl", "pl", "tk"};

fs::path TextFolder(const std::string& language) { return fs::path(TARNVALE_SOURCE_ASSETS_DIR) / language / "text"; }

std::string ReadText(const std::string& language, std::string_view key) {
  std::ifstream in(TextFolder(language) / (std::string(key) + ".txt"), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::set<std::string> AllKeys() { return {TextKeys::ALL.begin(), TextKeys::ALL.end()}; }

// Strict decoding: overlong forms, surrogates, values past U+10FFFF and cut-off sequences
// all fail.
std::optional<std::u32string> DecodeUtf8(const std::string& bytes) {
  std::u32string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // Continuation bytes after the lead, the lead's payload bits, and the smallest value
    // that needs this length.
    std::size_t extra = 0;
    char32_t c = lead;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      c = lead & 0x1F;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      c = lead & 0x0F;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      c = lead & 0x07;
      least = 0x10000;
    } else if (lead >= 0x80) {
      return std::nullopt;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
      if (i + k >= bytes.size()) return std::nullopt;
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

bool IsSpace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
         c == 0x3000 || c == 0xFEFF;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Lower-case letters of the Latin blocks the nine languages write in: ASCII, Latin-1 and
// Latin Extended-A (where case pairs alternate, with the parity flipping at U+0139 and
// U+0179, and a few caseless lower-case letters in between).
bool IsLowerLatin(char32_t c) {
  if (c >= U'a' && c <= U'z') return true;
  if (c >= 0xDF && c <= 0xFF) return c != 0xF7;
  if (c == 0x138 || c == 0x149 || c == 0x17F) return true;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c % 2 == 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0;
  return false;
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::string Key(const char* family, int number) {
  char key[8];
  std::snprintf(key, sizeof key, "%s%02d", family, number);
  return key;
}

// Every text that the app shows upper-cased: labels, headers, action names and popup
// titles. These are written in capitals already, so that showing them never depends on
// upper-casing by the rules of a language (Turkish dotted İ and dotless I, German ß).
// The game title keeps the product's own spelling; it is plain ASCII.
std::set<std::string> ShownUpperCased() {
  std::set<std::string> keys = {
      TextKeys::POPUP_VOL_TITLE,
      TextKeys::POPUP_HEADPHONES_TITLE,
      TextKeys::POPUP_TRANSFER_TITLE,
      TextKeys::POPUP_LEVEL_WIN_TITLE,
      TextKeys::POPUP_LEVEL_LOST_TITLE,
      TextKeys::POPUP_COMING_SOON_TITLE,
      TextKeys::POPUP_TUTORIAL_MISSION_TITLE,
      TextKeys::POPUP_TUTORIAL_MOUNTAINS_TITLE,
      TextKeys::POPUP_TUTORIAL_POINTS_TITLE,
      TextKeys::POPUP_GOALS,
      TextKeys::POPUP_TUTORIAL_FIRES_TITLE,
      TextKeys::POPUP_TUTORIAL_SHIELD_TITLE,
      TextKeys::POPUP_TUTORIAL_GOAL_TITLE,
      TextKeys::POPUP_TUTORIAL_MULTIPLE_FIRES_TITLE,
      TextKeys::POPUP_TUTORIAL_EXTENDED_FIRES_TITLE,
      TextKeys::POPUP_TUTORIAL_FOREST_TITLE,
      TextKeys::POPUP_TRANSFER_FAILED_TITLE,
  };
  for (int n = 2; n <= 11; ++n) keys.insert(Key("G", n));
  for (int n = 1; n <= 22; ++n) keys.insert(Key("A", n));
  return keys;
}

TEST(TextKeysTest, KeysAreThreeNumberedFamiliesWithoutGapsOrRepeats) {
  std::set<std::string> expected;
  for (int n = 1; n <= 11; ++n) expected.insert(Key("G", n));
  for (int n = 1; n <= 46; ++n) expected.insert(Key("PU", n));
  for (int n = 1; n <= 22; ++n) expected.insert(Key("A", n));

  EXPECT_EQ(AllKeys(), expected);
  EXPECT_EQ(AllKeys().size(), TextKeys::ALL.size()) << "a key is listed twice";
  EXPECT_EQ(AllKeys().count(TextKeys::LEVEL_PLACEHOLDER), 0u);
  EXPECT_EQ(AllKeys().count(TextKeys::ACTION_NUMBER_PLACEHOLDER), 0u);
}

TEST(TextKeysTest, ActionNamesAreTheKeysThatTheCommandCatalogueDerives) {
  using Type = DragonAction::ActionType;
  const std::pair<Type, const char*> names[] = {
      {Type::Up, TextKeys::MOVE_FORWARD},
      {Type::Down, TextKeys::MOVE_BACKWARD},
      {Type::Left, TextKeys::TURN_LEFT},
      {Type::Right, TextKeys::TURN_RIGHT},
      {Type::Wings, TextKeys::WINGS},
      {Type::Fly, TextKeys::FLY},
      {Type::FlyLow, TextKeys::FLY_LOW},
      {Type::WagTail, TextKeys::WAG_TAIL},
      {Type::TailLeft, TextKeys::TAIL_LEFT},
      {Type::TailRight, TextKeys::TAIL_RIGHT},
      {Type::LedFlashing, TextKeys::LED_FLASHING},
      {Type::Roar, TextKeys::ROAR},
      {Type::SpitFire, TextKeys::SPIT_FIRE},
      {Type::Attack, TextKeys::ATTACK},
      {Type::Cuddle, TextKeys::CUDDLE},
      {Type::FollowMe, TextKeys::FOLLOW_ME},
      {Type::Escape, TextKeys::ESCAPE},
      {Type::AvoidObstacle, TextKeys::AVOID_OBSTACLE},
      {Type::Fun, TextKeys::FUN},
      {Type::Scary, TextKeys::SCARY},
      {Type::Reject, TextKeys::REJECT},
  };
  for (const auto& [action, key] : names) {
    SCOPED_TRACE(key);
    EXPECT_EQ(DragonAction::GetTextKeyFromActionType(action), key);
  }
  EXPECT_EQ(std::string("A") + SignalCodes::FM_STOP, TextKeys::STOP);
}

TEST(TextKeysTest, EveryLanguageHoldsExactlyOneTextFilePerKey) {
  for (const std::string language : kLanguages) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(fs::is_directory(TextFolder(language)));
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(TextFolder(language))) {
      const auto name = entry.path().filename().string();
      EXPECT_TRUE(entry.is_regular_file()) << name;
      EXPECT_EQ(entry.path().extension(), ".txt") << name;
      EXPECT_EQ(AllKeys().count(entry.path().stem().string()), 1u) << name << " is not a text key";
      found.insert(entry.path().stem().string());
    }
    for (const auto& key : AllKeys()) EXPECT_EQ(found.count(key), 1u) << key << " has no text";
  }
}

// The content is taken whole, so anything at the ends would be shown. Line breaks are
// added by the callers that join texts, never by the texts themselves.
TEST(TextKeysTest, TextsAreNonEmptyValidUtf8WithNothingStrayAtTheEnds) {
  for (const std::string language : kLanguages) {
    for (const auto key : TextKeys::ALL) {
      SCOPED_TRACE(language + "/" + std::string(key));
      const auto bytes = ReadText(language, key);
      const auto text = DecodeUtf8(bytes);
      if (bytes.empty() || !text) {
        ADD_FAILURE() << (bytes.empty() ? "empty or missing" : "not valid UTF-8");
        continue;
      }
      EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "byte-order mark";
      EXPECT_FALSE(IsSpace(text->front()));
      EXPECT_FALSE(IsSpace(text->back()));
      for (const char32_t c : *text) EXPECT_FALSE(IsControl(c)) << "control character " << static_cast<int>(c);
      EXPECT_EQ(bytes.find("  "), std::string::npos) << "double space";
    }
  }
}

// The top bar puts the level number into the level title; the won popup puts the
// block-count thresholds into its goal lines. Any other text would show the
// placeholder as it is.
TEST(TextKeysTest, PlaceholdersStandOnceInTheTextsWhoseCallersReplaceThemAndNowhereElse) {
  struct Expected {
    std::size_t level = 0;
    std::size_t actions = 0;
  };
  const std::map<std::string, Expected> replaced = {
      {TextKeys::LEVEL, {1, 0}},        {TextKeys::POPUP_GOAL_1, {0, 1}},        {TextKeys::POPUP_GOAL_2, {0, 1}},
      {TextKeys::POPUP_GOAL_3, {0, 1}}, {TextKeys::POPUP_GOAL_3_SHIELD, {0, 1}},
  };
  for (const std::string language : kLanguages) {
    for (const auto key : TextKeys::ALL) {
      SCOPED_TRACE(language + "/" + std::string(key));
      const auto text = ReadText(language, key);
      const auto at = replaced.find(std::string(key));
      const auto expected = at == replaced.end() ? Expected{} : at->second;
      EXPECT_EQ(CountOf(text, TextKeys::LEVEL_PLACEHOLDER), expected.level) << text;
      EXPECT_EQ(CountOf(text, TextKeys::ACTION_NUMBER_PLACEHOLDER), expected.actions) << text;
      // A misspelt placeholder would be left standing by the callers.
      auto rest = text;
      for (const std::string placeholder : {TextKeys::LEVEL_PLACEHOLDER, TextKeys::ACTION_NUMBER_PLACEHOLDER})
        for (auto p = rest.find(placeholder); p != std::string::npos; p = rest.find(placeholder))
          rest.erase(p, placeholder.size());
      EXPECT_EQ(rest.find_first_of("<>"), std::string::npos) << "angle bracket outside the placeholders: " << text;
    }
  }
}

TEST(TextKeysTest, TextsShownUpperCasedAreCapitalsAndTheOthersAreNot) {
  const auto upper = ShownUpperCased();
  for (const std::string language : kLanguages) {
    for (const auto key : TextKeys::ALL) {
      if (key == TextKeys::TARNVALE) continue;
      SCOPED_TRACE(language + "/" + std::string(key));
      const auto text = DecodeUtf8(ReadText(language, key));
      if (!text) continue;  // reported by the encoding check
      std::size_t lower = 0;
      for (const char32_t c : *text) lower += IsLowerLatin(c) ? 1 : 0;
      if (upper.count(std::string(key)) > 0)
        EXPECT_EQ(lower, 0u) << "a title with lower-case letters";
      else
        EXPECT_GT(lower, 0u) << "a sentence written in capitals (a title in the wrong key?)";
    }
  }
}

TEST(TextKeysTest, GameTitleIsTheProductNameInEveryLanguage) {
  for (const std::string language : kLanguages)
    EXPECT_EQ(ReadText(language, TextKeys::TARNVALE), "Tarnvale") << language;
}

// A sentence left in English in another language's folder is a text that was never
// translated. Short titles may legitimately match ("STOP", "OH NO!").
TEST(TextKeysTest, SentencesAreTranslatedInEveryLanguage) {
  const auto upper = ShownUpperCased();
  for (const auto key : TextKeys::ALL) {
    if (key == TextKeys::TARNVALE || upper.count(std::string(key)) > 0) continue;
    const auto english = ReadText("en", key);
    for (const std::string language : kLanguages) {
      if (language == "en") continue;
      EXPECT_NE(ReadText(language, key), english) << language << "/" << key;
    }
  }
}

}  // namespace
