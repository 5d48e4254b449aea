#include "audio/ButtonClickSoundScript.h"

#include <stdexcept>

#include "audio/ButtonClickSoundControllerScript.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "input/ClickableObjectScript.h"

namespace Tarnvale {
namespace {

// The group of controls the object lies in: the nearest group on it or above it that is
// in use; a disabled group counts for nothing.
const Engine::CanvasGroup* NearestGroup(const Engine::GameObject& object) {
  for (const Engine::GameObject* o = &object; o; o = o->Parent())
    for (auto* group : o->GetComponents<Engine::CanvasGroup>())
      if (group->Enabled()) return group;
  return nullptr;
}

}  // namespace

void ButtonClickSoundScript::Start() {
  auto* clickable = GetComponent<ClickableObjectScript>();
  if (!clickable) throw std::runtime_error("Button click sound <" + Name() + "> must have a clickable.");
  subscriptions_.Add(clickable->Clicked, [this] { OnClicked(); });
}

void ButtonClickSoundScript::OnClicked() {
  auto* controller = ButtonClickSoundControllerScript::Instance();
  if (!controller) return;
  if (auto* button = GetComponent<Engine::Button>(); button && !button->interactable) return;
  if (auto* group = NearestGroup(gameObject()); group && !group->interactable) return;
  controller->PlayClickSound();
}

}  // namespace Tarnvale
