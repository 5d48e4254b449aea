// The flames of one forest fire. A fire shows two to four flames in all, drawn when the
// forest catches fire: one or two appear at the half stage, the rest when it grows to
// full. Which flame pictures appear, and on which figure tracks, depends on the side the
// fire comes from: the first flames show on that side of the forest.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modes/puzzle/TileDirection.h"

namespace Tarnvale::PuzzleMode {

class ForestFire {
 public:
  // Even figure tracks of the four flame places; each flame burns on the next odd track.
  static constexpr int FLAME_TRACK_1 = 2;
  static constexpr int FLAME_TRACK_2 = 4;
  static constexpr int FLAME_TRACK_3 = 6;
  static constexpr int FLAME_TRACK_4 = 8;
  static constexpr int MIN_FLAMES = 2;
  static constexpr int MAX_FLAMES = 4;

  struct Flame {
    int track = 0;   // even track of the appear animation
    int number = 0;  // flame picture 1..4
    bool operator==(const Flame&) const = default;
  };

  // Flame pictures of the half stage (first, second) and of the full stage (first,
  // second, third) for a fire coming from `from`; none for a side outside South..SouthEast.
  static std::optional<std::array<int, 2>> HalfStageNumbers(TileDirection from);
  static std::optional<std::array<int, 3>> FullStageNumbers(TileDirection from);

  // A forest catches fire: draws the number of flames of this fire and returns the one
  // or two that appear now.
  std::vector<Flame> CatchFire(TileDirection from);
  // The fire grows to full: returns the flames that complete the drawn number.
  std::vector<Flame> Grow(TileDirection from);

  int ExtractedNumberOfFires() const { return extractedNumberOfFires_; }
  int FireCounter() const { return fireCounter_; }

 private:
  int extractedNumberOfFires_ = MIN_FLAMES;
  int fireCounter_ = 0;
};

}  // namespace Tarnvale::PuzzleMode
