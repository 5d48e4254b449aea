// The base of every popup box: whatever the popup shows, its panel can close it.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale {

class AbstractPopupScript : public Engine::Component {
 public:
  // Hides the popup; with `deactivatePopup` its object goes inactive once it has faded.
  virtual void ClosePopup(bool deactivatePopup) = 0;
};

}  // namespace Tarnvale
