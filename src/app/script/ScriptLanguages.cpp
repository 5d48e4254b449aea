/*
 * Maps language prefixes to the engine's system languages through one fixed table, which both the
 * lookup and the listing walk in order, so the two cannot disagree.
 */
#include "app/script/ScriptLanguages.h"

#include <array>
#include <utility>

#include "shell/LocalizationManager.h"

namespace Tarnvale::Scripting {
namespace {

using Engine::SystemLanguage;
using L = LocalizationManager;

// The folders with texts of their own; every other language reads English.
constexpr std::array<std::pair<const char*, SystemLanguage>, 9> kLanguages{{
    {L::ENGLISH_PREFIX, SystemLanguage::English},
    {L::ITALIAN_PREFIX, SystemLanguage::Italian},
    {L::GERMAN_PREFIX, SystemLanguage::German},
    {L::FRENCH_PREFIX, SystemLanguage::French},
    {L::SPANISH_PREFIX, SystemLanguage::Spanish},
    {L::PORTOGUESE_PREFIX, SystemLanguage::Portuguese},
    {L::DUTCH_PREFIX, SystemLanguage::Dutch},
    {L::POLISH_PREFIX, SystemLanguage::Polish},
    {L::TURKISH_PREFIX, SystemLanguage::Turkish},
}};

}  // namespace

std::optional<SystemLanguage> LanguageOfPrefix(std::string_view prefix) {
  // Compares characters, not pointers, and the match must be exact, case included; an unlisted
  // prefix gives nullopt rather than falling back to English.
  for (const auto& [name, language] : kLanguages)
    if (prefix == name) return language;
  return std::nullopt;
}

std::string LanguagePrefixes() {
  std::string all;
  // The space goes in front of each prefix after the first, so none trails.
  for (const auto& [name, language] : kLanguages) all += (all.empty() ? "" : " ") + std::string(name);
  return all;
}

}  // namespace Tarnvale::Scripting
