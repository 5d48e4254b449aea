// Where a UI object sits in its parent, as the palette's rests and the program's slots
// are given: its pivot's offset from the parent's pivot, in the parent's units, whatever
// the object's anchors are.
#pragma once

#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Tarnvale::SequenceMode {

Engine::Vec2 GetLocalPosition(const Engine::RectTransform& rect);
void SetLocalPosition(Engine::RectTransform& rect, Engine::Vec2 position);

}  // namespace Tarnvale::SequenceMode
