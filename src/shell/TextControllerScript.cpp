/*
 * A key is looked up in the cache first, then loaded through one of two loaders; callers get a
 * copy, so replacing a placeholder leaves the cached text intact.
 */
#include "shell/TextControllerScript.h"

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "shell/LocalizationManager.h"

namespace Tarnvale {

std::string TextControllerScript::GetTextFromName(const std::string& name) {
  // A hit ignores localize and resourcesPath, so changing either affects only texts not yet
  // loaded.
  if (auto cached = textContents.find(name); cached != textContents.end()) return cached->second->Text();
  const std::string path = resourcesPath + "/" + name;
  std::shared_ptr<const Engine::TextAsset> text = localize ? LocalizationManager::LoadResource<Engine::TextAsset>(path)
                                                           : Engine::Resources::Load<Engine::TextAsset>(path);
  if (!text) throw std::runtime_error("Text <" + name + "> not found.");
  textContents.emplace(text->Name(), text);
  return text->Text();
}

}  // namespace Tarnvale
