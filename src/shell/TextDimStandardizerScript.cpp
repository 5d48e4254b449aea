#include "shell/TextDimStandardizerScript.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"

namespace Tarnvale {

void TextDimStandardizerScript::Update() {
  // Layout works in the canvas' reference units, so the common size does not depend on
  // the screen the labels are shown on.
  std::optional<int> smallest;
  for (const auto& text : alignedTexts) {
    if (!text) continue;
    const int chosen = text->ComputeLayout().fontSize;
    smallest = smallest ? std::min(*smallest, chosen) : chosen;
  }
  if (smallest)
    for (const auto& text : alignedTexts)
      if (text) text->resizeTextMaxSize = *smallest;
  Engine::GameObject::Destroy(this);
}

}  // namespace Tarnvale
