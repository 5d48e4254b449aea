// SystemLanguage: the languages a device can be set to, with their English names
// ("English", "Italian", ...) and how they are read from a locale string such as
// "it_IT.UTF-8", "pt-BR" or "tr". A locale of no known language reads as Unknown.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Croatian,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Serbian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

// "English", "Italian", ... and "Unknown".
std::string_view LanguageName(SystemLanguage language);
// The language's two-letter ISO 639-1 code ("en", "it"); empty for Unknown.
std::string_view LanguageCode(SystemLanguage language);
// By English name, ignoring case; Unknown when there is no such language.
SystemLanguage LanguageFromName(std::string_view name);
// From a locale string: the language part before '_', '-', '.' or '@', ignoring case.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The locale of the user's messages from the environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in that order of precedence); "C" when none is set.
std::string LocaleFromEnvironment();

}  // namespace Engine
