// The language of the app's texts and narration and the resource folder it selects.
// The language comes from the device's system language on first use (and again on
// Init, which start-up calls); it can be set by hand afterwards. Localized resources
// are loaded from <prefix>/<path>; a language without a folder of its own reads English.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"
#include "engine/resources/Resources.h"

namespace Tarnvale {

class LocalizationManager {
 public:
  static constexpr const char* ITALIAN_PREFIX = "it";
  static constexpr const char* ENGLISH_PREFIX = "en";
  static constexpr const char* GERMAN_PREFIX = "de";
  static constexpr const char* FRENCH_PREFIX = "fr";
  static constexpr const char* SPANISH_PREFIX = "es";
  static constexpr const char* PORTOGUESE_PREFIX = "pt";
  static constexpr const char* DUTCH_PREFIX = "nl";
  static constexpr const char* POLISH_PREFIX = "pl";
  static constexpr const char* TURKISH_PREFIX = "tk";
  // Languages with a prefix of their own but no resources yet: they read English.
  static constexpr const char* GREEK_PREFIX = "el";
  static constexpr const char* SLOVAK_PREFIX = "sk";
  static constexpr const char* CZECH_PREFIX = "cz";
  static constexpr const char* HUNGARIAN_PREFIX = "hu";

  // Reads the language from the device again.
  static void Init();

  static Engine::SystemLanguage Language();
  static void SetLanguage(Engine::SystemLanguage language);
  static std::string LanguagePrefix();
  // The resource folder of any language.
  static const char* PrefixOf(Engine::SystemLanguage language);

  // The resource at <prefix>/<path>; none when absent.
  template <class T>
  static std::shared_ptr<T> LoadResource(const std::string& path) {
    return Engine::Resources::Load<T>(LocalizedPath(path));
  }
  // Every resource of the kind under <prefix>/<path>, ordered by path.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadResources(const std::string& path) {
    return Engine::Resources::LoadAll<T>(LocalizedPath(path));
  }

 private:
  static std::string LocalizedPath(const std::string& path);
};

}  // namespace Tarnvale
