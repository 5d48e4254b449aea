// The music switch: a toggle that is on while the music is muted. It shows the mute
// state of the run when the scene starts, and each change the child makes mutes or
// unmutes the music.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarnvale {

class MuteButtonScript : public Engine::Component {
 protected:
  void Start() override;

 private:
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
