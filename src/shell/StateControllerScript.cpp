/*
 * Reads and writes go straight to Prefs, with no copy held here, so the static and the instance
 * methods see the same values. The setters for the unlocked level and the stars read before they
 * write, to keep the higher value.
 */
#include "shell/StateControllerScript.h"

#include "engine/storage/Prefs.h"

namespace Tarnvale {
namespace {

using Engine::Prefs;

constexpr int DEFAULT_MAX_UNLOCKED_LEVEL = 1;
// Star keys from 0 up to the last puzzle level are cleared; level 0 never earns stars,
// but a key of that name would be progress too.
constexpr int LAST_LEVEL_WITH_STARS = 20;

}  // namespace

int StateControllerScript::GetMaxUnlockedLevel() {
  return Prefs::GetInt(MAX_UNLOCKED_LEVEL, DEFAULT_MAX_UNLOCKED_LEVEL);
}

void StateControllerScript::SetMaxUnlockedLevel(int level) {
  // On a fresh install the getter already answers 1, so setting 1 stores nothing.
  if (level > GetMaxUnlockedLevel()) Prefs::SetInt(MAX_UNLOCKED_LEVEL, level);
}

bool StateControllerScript::IsNarrationOn() { return Prefs::GetInt(NARRATION, 1) != 0; }

void StateControllerScript::SetNarrationOn(bool on) { Prefs::SetInt(NARRATION, on ? 1 : 0); }

std::string StateControllerScript::LevelStarKey(int level) { return LEVEL_STAR + std::to_string(level); }

int StateControllerScript::GetLevelStar(int level) { return Prefs::GetInt(LevelStarKey(level), 0); }

void StateControllerScript::SetLevelStar(int level, int stars) {
  // Zero stars are never stored, since a missing key already reads as 0.
  if (stars > GetLevelStar(level)) Prefs::SetInt(LevelStarKey(level), stars);
}

int StateControllerScript::GetCurrentLevel() { return Prefs::GetInt(CURRENT_LEVEL, 0); }

void StateControllerScript::SetCurrentLevel(int level) {
  if (level >= 1) Prefs::SetInt(CURRENT_LEVEL, level);
}

void StateControllerScript::DeleteLevelInfo() {
  // Stars of a level above the constant would survive this loop, so the constant has to grow with
  // the levels.
  for (int level = 0; level <= LAST_LEVEL_WITH_STARS; ++level) Prefs::DeleteKey(LevelStarKey(level));
  Prefs::DeleteKey(CURRENT_LEVEL);
  Prefs::DeleteKey(MAX_UNLOCKED_LEVEL);
}

bool StateControllerScript::GetGameStateByKey(const std::string& stateKey) const {
  // Only a stored 1 counts as true, whereas the narration switch takes any value but 0 as on.
  return Prefs::GetInt(stateKey, 0) == 1;
}

void StateControllerScript::UpdateState(const std::string& stateKey, bool value) {
  Prefs::SetInt(stateKey, value ? 1 : 0);
}

// Unlike DeleteLevelInfo, this also drops the tutorial flags and the narration switch, which then
// reads as on again.
void StateControllerScript::DeleteAllPrefs() { Prefs::DeleteAll(); }

}  // namespace Tarnvale
