// Shows the language's version of a picture that carries text (a title, a label drawn
// into the art). The versions are named <spritePrefix>_<language prefix> ("title_de"),
// or _<language prefix> without a prefix; a language without a version shows the
// fallback. The choice is made once per object name and reused for the rest of the run,
// on every later visit of the scene. The image takes the picture's own size.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tarnvale {

class LocalizedSpriteReplacerScript : public Engine::Component {
 public:
  // Sprite resource paths; a version is known by its name, the last part of its path.
  std::vector<std::string> localizedSprites;
  std::string fallbackSprite;
  std::string spritePrefix;
  bool localize = true;

 protected:
  void Start() override;
};

}  // namespace Tarnvale
