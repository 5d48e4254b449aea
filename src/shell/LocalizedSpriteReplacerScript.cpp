/*
 * Picks a sprite path for the current language, remembers it under the object's name and shows it.
 * The image lookup comes after the early exit, so an object with localization off or no versions
 * needs no image. Because the stored choice wins, a later language change does not alter a picture
 * already chosen, and objects that share a name share the first one's choice.
 */
#include "shell/LocalizedSpriteReplacerScript.h"

#include <map>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/LocalizationManager.h"

namespace Tarnvale {
namespace {

struct State {
  // Object name -> sprite path, shared by every replacer for the run.
  std::map<std::string, std::string> chosenSprites;
};

State& S() { return Engine::Statics::Resettable<State>(); }

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Matches the whole name, so "ui/title_de" answers to "title_de". If two paths end in the same
// name, the first in the list wins.
std::string Choose(const std::vector<std::string>& versions, const std::string& wanted, const std::string& fallback) {
  std::map<std::string, std::string> byName;
  for (const auto& path : versions) byName.emplace(NameOf(path), path);
  const auto found = byName.find(wanted);
  return found == byName.end() ? fallback : found->second;
}

void ShowAtNativeSize(Engine::Image& image, const std::string& path) {
  image.sprite = path;
  const auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
  // The path stays assigned when the sprite can't be loaded, but the size becomes zero and the
  // rect keeps its own.
  if (!sprite) {
    image.spriteSize = {};
    return;
  }
  image.spriteSize = {static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())};
  if (auto* rect = image.GetRectTransform()) rect->SetSize(image.spriteSize);
}

}  // namespace

void LocalizedSpriteReplacerScript::Start() {
  if (!localize || localizedSprites.empty()) return;
  auto* image = GetComponent<Engine::Image>();
  if (!image) throw std::runtime_error("Localized picture <" + Name() + "> has no image.");
  auto& chosen = S().chosenSprites;
  auto choice = chosen.find(Name());
  if (choice == chosen.end()) {
    const std::string wanted = spritePrefix + "_" + LocalizationManager::LanguagePrefix();
    choice = chosen.emplace(Name(), Choose(localizedSprites, wanted, fallbackSprite)).first;
  }
  ShowAtNativeSize(*image, choice->second);
}

}  // namespace Tarnvale
