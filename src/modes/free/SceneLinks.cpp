/*
 * Each lookup asks for the singleton anew and throws if there is none, so callers get a usable
 * reference and need no null check of their own.
 */
#include "modes/free/SceneLinks.h"

#include <stdexcept>

#include "engine/ui/TextCase.h"
#include "modes/free/GameControllerScript.h"
#include "shell/TextControllerScript.h"

namespace Tarnvale::FreeMode::SceneLinks {

GameControllerScript& Controller() {
  auto* controller = GameControllerScript::Instance();
  if (!controller) throw std::runtime_error("The scene doesn't have a Free Mode Game Controller.");
  return *controller;
}

CategoriesScript& Categories() {
  auto* categories = CategoriesScript::Instance();
  if (!categories) throw std::runtime_error("The scene doesn't have the Categories.");
  return *categories;
}

// The key goes to the lookup unchanged; only the text found is put in upper case.
std::string UpperText(const std::string& key) {
  auto* texts = TextControllerScript::Instance();
  if (!texts) throw std::runtime_error("The scene doesn't have a Text Controller.");
  return Engine::ToUpper(texts->GetTextFromName(key));
}

}  // namespace Tarnvale::FreeMode::SceneLinks
