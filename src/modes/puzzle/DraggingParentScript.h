// The dragging layer of the puzzle scene: the scene object drawn above the palette and
// the program, under which a block travels while the child drags it, so that it passes
// over everything.
#pragma once

#include "shell/AbstractSingletonScript.h"

namespace Tarnvale::PuzzleMode {

class DraggingParentScript : public AbstractSingletonScript<DraggingParentScript> {};

}  // namespace Tarnvale::PuzzleMode
