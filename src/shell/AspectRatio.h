// The shape of the screen as the screen-shape rules compare it: width over height in
// pixels, against thresholds written as width:height pairs. Most rules compare with a
// margin, so that a screen exactly at a standard shape counts as that shape.
#pragma once

#include "engine/core/Math.h"
#include "engine/device/Screen.h"

namespace Tarnvale::AspectRatio {

inline constexpr float MARGIN = 0.01f;

inline float OfScreen() {
  return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}
inline float Of(Engine::Vec2 widthToHeight) { return widthToHeight.x / widthToHeight.y; }
// Wider than the threshold by more than the margin.
inline bool IsOver(Engine::Vec2 threshold) { return OfScreen() > Of(threshold) + MARGIN; }
// Narrower than the threshold by more than the margin.
inline bool IsBelow(Engine::Vec2 threshold) { return OfScreen() < Of(threshold) - MARGIN; }

}  // namespace Tarnvale::AspectRatio
