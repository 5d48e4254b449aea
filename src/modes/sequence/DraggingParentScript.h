// The dragging layer: the scene object drawn above the palette and the program, under
// which a block travels while the child drags it, so that it passes over everything.
#pragma once

#include "shell/AbstractSingletonScript.h"

namespace Tarnvale::SequenceMode {

class DraggingParentScript : public AbstractSingletonScript<DraggingParentScript> {};

}  // namespace Tarnvale::SequenceMode
