// The screen-shape thresholds of the puzzle scene: aspect ratios, written as
// width:height pairs, above or below which the puzzle elements are scaled to fit. The
// scene's controller holds the scene's values and keeps what it worked out from them;
// these are the defaults.
#pragma once

#include "engine/core/Math.h"
#include "engine/device/Screen.h"

namespace Tarnvale::PuzzleMode {

struct PuzzleScreenShape {
  static constexpr float MARGIN = 0.01f;

  Engine::Vec2 fourThirdsScaleThreshold{16, 10};
  Engine::Vec2 firstScaleThreshold{16, 9};
  Engine::Vec2 secondScaleThreshold{19, 9};

  float FourThirdsThreshold() const { return fourThirdsScaleThreshold.x / fourThirdsScaleThreshold.y - MARGIN; }
  float FirstThreshold() const { return firstScaleThreshold.x / firstScaleThreshold.y + MARGIN; }
  float SecondThreshold() const { return secondScaleThreshold.x / secondScaleThreshold.y + MARGIN; }

  static float ScreenAr() {
    return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  }
};

}  // namespace Tarnvale::PuzzleMode
