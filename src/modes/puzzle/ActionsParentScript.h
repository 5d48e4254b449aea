// The palette's parent in the puzzle scene: on screens wider than 16:9 it moves the
// palette up or down by a shift set in the scene, and by the bottom bar's own shift
// besides on screens wider than 19:9, so that the palette keeps its place over the bar.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale::PuzzleMode {

class ActionsParentScript : public Engine::Component {
 public:
  // Set in the scene: the vertical shift on screens wider than 16:9.
  float yOver169 = 0;

 protected:
  void Start() override;
};

}  // namespace Tarnvale::PuzzleMode
