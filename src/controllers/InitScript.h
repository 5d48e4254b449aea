// InitScript: the start-up component of every scene. When created it starts the static
// services in their fixed order (the scene service, the input manager, the localization) before
// anything else of the scene needs them; a duplicate does nothing.
#pragma once

#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class InitScript : public AbstractSingletonScript<InitScript> {
 protected:
  void Awake() override;
};

}  // namespace Tarnvale
