/*
 * Keeps one current language for the whole app and turns it into a folder prefix. Reads go through
 * Current(), which asks the device only while no language is set. A language set by hand before
 * the first read therefore prevents that query, while a later Init replaces it.
 */
#include "shell/LocalizationManager.h"

#include <optional>

#include "engine/core/Statics.h"
#include "engine/device/DeviceLocale.h"

namespace Tarnvale {
namespace {

using Engine::SystemLanguage;

struct State {
  std::optional<SystemLanguage> currentlanguage;  // none until first use
};

State& S() { return Engine::Statics::Resettable<State>(); }

SystemLanguage& Current() {
  auto& language = S().currentlanguage;
  // Init fills the same optional that `language` refers to, so the dereference below has a value.
  if (!language) LocalizationManager::Init();
  return *language;
}

}  // namespace

void LocalizationManager::Init() { S().currentlanguage = Engine::DeviceLocale::Language(); }

SystemLanguage LocalizationManager::Language() { return Current(); }

void LocalizationManager::SetLanguage(SystemLanguage language) { S().currentlanguage = language; }

std::string LocalizationManager::LanguagePrefix() { return PrefixOf(Current()); }

const char* LocalizationManager::PrefixOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Dutch:
      return DUTCH_PREFIX;
    case SystemLanguage::French:
      return FRENCH_PREFIX;
    case SystemLanguage::German:
      return GERMAN_PREFIX;
    case SystemLanguage::Italian:
      return ITALIAN_PREFIX;
    case SystemLanguage::Polish:
      return POLISH_PREFIX;
    case SystemLanguage::Portuguese:
      return PORTOGUESE_PREFIX;
    case SystemLanguage::Spanish:
      return SPANISH_PREFIX;
    case SystemLanguage::Turkish:
      return TURKISH_PREFIX;
    default:
      // Every language without a folder, Greek, Slovak, Czech and Hungarian included.
      return ENGLISH_PREFIX;
  }
}

// The prefix is read on each call, so a language change affects later loads only: "menu" becomes
// "de/menu" in German.
std::string LocalizationManager::LocalizedPath(const std::string& path) { return LanguagePrefix() + "/" + path; }

}  // namespace Tarnvale
