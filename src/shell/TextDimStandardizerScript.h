// Gives a group of best-fit labels one common font size: on its first frame it lays out
// each text in its own rectangle, takes the smallest size that best fit chose and makes
// it the largest size of every text in the group, then removes itself. Labels side by
// side (tabs, buttons) thus read alike whatever their language.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Tarnvale {

class TextDimStandardizerScript : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::Text>> alignedTexts;

 protected:
  void Update() override;
};

}  // namespace Tarnvale
