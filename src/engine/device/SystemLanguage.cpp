/*
 * Maps between languages, their English names and their codes through one constant table, and
 * picks the user's locale from the environment. The lookups scan the table from the top, and
 * whatever matches no row comes back as Unknown, or as an empty code. Locale strings are cut down
 * to their language part and lowercased before they are compared.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

namespace Engine {
namespace {

struct LanguageEntry {
  SystemLanguage language;
  std::string_view name;
  std::string_view code;
  std::string_view otherCodes;  // further codes that mean the same language, space-separated
};

// Rows are found by value, so their order need not follow the enum. Codes must be lowercase,
// because LanguageFromLocale lowercases only its input. A language without a row would read as
// Unknown everywhere.
constexpr std::array kLanguages{
    LanguageEntry{SystemLanguage::Afrikaans, "Afrikaans", "af", ""},
    LanguageEntry{SystemLanguage::Arabic, "Arabic", "ar", ""},
    LanguageEntry{SystemLanguage::Basque, "Basque", "eu", ""},
    LanguageEntry{SystemLanguage::Belarusian, "Belarusian", "be", ""},
    LanguageEntry{SystemLanguage::Bulgarian, "Bulgarian", "bg", ""},
    LanguageEntry{SystemLanguage::Catalan, "Catalan", "ca", ""},
    LanguageEntry{SystemLanguage::Chinese, "Chinese", "zh", ""},
    LanguageEntry{SystemLanguage::Croatian, "Croatian", "hr", ""},
    LanguageEntry{SystemLanguage::Czech, "Czech", "cs", ""},
    LanguageEntry{SystemLanguage::Danish, "Danish", "da", ""},
    LanguageEntry{SystemLanguage::Dutch, "Dutch", "nl", ""},
    LanguageEntry{SystemLanguage::English, "English", "en", ""},
    LanguageEntry{SystemLanguage::Estonian, "Estonian", "et", ""},
    LanguageEntry{SystemLanguage::Faroese, "Faroese", "fo", ""},
    LanguageEntry{SystemLanguage::Finnish, "Finnish", "fi", ""},
    LanguageEntry{SystemLanguage::French, "French", "fr", ""},
    LanguageEntry{SystemLanguage::German, "German", "de", ""},
    LanguageEntry{SystemLanguage::Greek, "Greek", "el", ""},
    // Android still reports a few withdrawn codes.
    LanguageEntry{SystemLanguage::Hebrew, "Hebrew", "he", "iw"},
    LanguageEntry{SystemLanguage::Hindi, "Hindi", "hi", ""},
    LanguageEntry{SystemLanguage::Hungarian, "Hungarian", "hu", ""},
    LanguageEntry{SystemLanguage::Icelandic, "Icelandic", "is", ""},
    LanguageEntry{SystemLanguage::Indonesian, "Indonesian", "id", "in"},
    LanguageEntry{SystemLanguage::Italian, "Italian", "it", ""},
    LanguageEntry{SystemLanguage::Japanese, "Japanese", "ja", ""},
    LanguageEntry{SystemLanguage::Korean, "Korean", "ko", ""},
    LanguageEntry{SystemLanguage::Latvian, "Latvian", "lv", ""},
    LanguageEntry{SystemLanguage::Lithuanian, "Lithuanian", "lt", ""},
    LanguageEntry{SystemLanguage::Norwegian, "Norwegian", "no", "nb nn"},
    LanguageEntry{SystemLanguage::Polish, "Polish", "pl", ""},
    LanguageEntry{SystemLanguage::Portuguese, "Portuguese", "pt", ""},
    LanguageEntry{SystemLanguage::Romanian, "Romanian", "ro", "mo"},
    LanguageEntry{SystemLanguage::Russian, "Russian", "ru", ""},
    LanguageEntry{SystemLanguage::Serbian, "Serbian", "sr", ""},
    LanguageEntry{SystemLanguage::Slovak, "Slovak", "sk", ""},
    LanguageEntry{SystemLanguage::Slovenian, "Slovenian", "sl", ""},
    LanguageEntry{SystemLanguage::Spanish, "Spanish", "es", ""},
    LanguageEntry{SystemLanguage::Swedish, "Swedish", "sv", ""},
    LanguageEntry{SystemLanguage::Thai, "Thai", "th", ""},
    LanguageEntry{SystemLanguage::Turkish, "Turkish", "tr", ""},
    LanguageEntry{SystemLanguage::Ukrainian, "Ukrainian", "uk", ""},
    LanguageEntry{SystemLanguage::Vietnamese, "Vietnamese", "vi", ""},
};

// Null for a language without a row, which is the case for Unknown; callers must check.
const LanguageEntry* Entry(SystemLanguage language) {
  for (const auto& e : kLanguages)
    if (e.language == language) return &e;
  return nullptr;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 can be where char is signed.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Compares whole codes, never prefixes. With the list "nb nn" and the code "nn", the first pass
// compares "nb", drops three characters and then matches "nn".
bool HasCode(std::string_view list, std::string_view code) {
  while (!list.empty()) {
    auto space = list.find(' ');
    if (list.substr(0, space) == code) return true;
    // The last code has no space after it. Without this break, npos + 1 would wrap to 0, nothing
    // would be removed and the loop would never end.
    if (space == std::string_view::npos) break;
    list.remove_prefix(space + 1);
  }
  return false;
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view LanguageName(SystemLanguage language) {
  const auto* e = Entry(language);
  return e ? e->name : "Unknown";
}

std::string_view LanguageCode(SystemLanguage language) {
  const auto* e = Entry(language);
  return e ? e->code : "";
}

SystemLanguage LanguageFromName(std::string_view name) {
  std::string wanted = Lower(name);
  for (const auto& e : kLanguages)
    if (Lower(e.name) == wanted) return e.language;
  return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // With no separator find_first_of gives npos and substr keeps the whole string, so "tr" works as
  // well as "pt-BR", which gives "pt". "iw_IL" gives "iw", found among the other codes of Hebrew.
  std::string code = Lower(locale.substr(0, locale.find_first_of("_-.@")));
  // Reached for an empty locale and for one that starts with a separator, such as "_US".
  if (code.empty()) return SystemLanguage::Unknown;
  for (const auto& e : kLanguages)
    if (e.code == code || HasCode(e.otherCodes, code)) return e.language;
  return SystemLanguage::Unknown;
}

std::string LocaleFromEnvironment() {
  auto get = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    // An unset variable reads as empty, so both cases are skipped alike below; std::string must
    // not be built from a null pointer.
    return v ? v : "";
  };
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = get(name); !locale.empty()) break;
  // Done before the plain check, so LANGUAGE is ignored too when none of the three variables is
  // set.
  if (locale.empty()) locale = "C";
  // LANGUAGE (a ':'-separated list of preferences) overrides the rest, unless the
  // locale is a plain C one, which turns translation off.
  bool plain = locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
  std::string language = get("LANGUAGE");
  if (!plain && !language.empty()) {
    // Only the first preference counts: with LANG "it_IT.UTF-8" and LANGUAGE "de:en" the result is
    // "de". A list that starts with ':' has an empty first entry, and the locale is returned
    // instead.
    std::string first = language.substr(0, language.find(':'));
    if (!first.empty()) return first;
  }
  return locale;
}

}  // namespace Engine
