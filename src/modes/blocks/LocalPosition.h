// Where a UI object sits in its parent, as the palettes' rests and the programs' cells
// are given: its pivot's offset from the parent's pivot, in the parent's units, whatever
// the object's anchors are.
#pragma once

#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Tarnvale {

Engine::Vec2 GetLocalPosition(const Engine::RectTransform& rect);
void SetLocalPosition(Engine::RectTransform& rect, Engine::Vec2 position);

}  // namespace Tarnvale
