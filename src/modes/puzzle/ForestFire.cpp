/*
 * Picks the flames of a fire in two steps that share the drawn total and the count shown so far.
 * CatchFire has to come first, as it draws the total and restarts the count, and Grow then adds
 * what is left.
 */
#include "modes/puzzle/ForestFire.h"

#include "engine/core/Random.h"

namespace Tarnvale::PuzzleMode {
namespace {
// For each side, the first half-stage picture and the three full-stage ones are 1 to 4 without
// repeats. The second half-stage picture equals the third full-stage one, because both belong to
// FLAME_TRACK_2.
constexpr std::array<std::array<int, 2>, 6> kHalfStage{{{1, 2}, {2, 1}, {2, 3}, {3, 4}, {4, 3}, {4, 1}}};
constexpr std::array<std::array<int, 3>, 6> kFullStage{
    {{3, 4, 2}, {4, 3, 1}, {4, 1, 3}, {1, 2, 4}, {2, 1, 3}, {2, 3, 1}}};

std::optional<std::size_t> RowOf(TileDirection from) {
  const int d = static_cast<int>(from);
  if (d < static_cast<int>(TileDirection::South) || d > static_cast<int>(TileDirection::SouthEast)) return std::nullopt;
  return static_cast<std::size_t>(d - 1);
}

bool CoinSaysYes() { return Engine::Random::Range(0, 2) == 1; }
}  // namespace

std::optional<std::array<int, 2>> ForestFire::HalfStageNumbers(TileDirection from) {
  if (auto row = RowOf(from)) return kHalfStage[*row];
  return std::nullopt;
}

std::optional<std::array<int, 3>> ForestFire::FullStageNumbers(TileDirection from) {
  if (auto row = RowOf(from)) return kFullStage[*row];
  return std::nullopt;
}

std::vector<ForestFire::Flame> ForestFire::CatchFire(TileDirection from) {
  extractedNumberOfFires_ = Engine::Random::Range(MIN_FLAMES, MAX_FLAMES + 1);
  fireCounter_ = 0;
  const auto numbers = HalfStageNumbers(from);
  if (!numbers) return {};
  std::vector<Flame> flames{{FLAME_TRACK_1, (*numbers)[0]}};
  fireCounter_ = 1;
  // A fire of two shows just one flame now, which leaves one for Grow to add.
  if (extractedNumberOfFires_ > MIN_FLAMES && CoinSaysYes()) {
    flames.push_back({FLAME_TRACK_2, (*numbers)[1]});
    fireCounter_ = 2;
  }
  return flames;
}

std::vector<ForestFire::Flame> ForestFire::Grow(TileDirection from) {
  const auto numbers = FullStageNumbers(from);
  if (!numbers) return {};
  std::vector<Flame> flames{{FLAME_TRACK_3, (*numbers)[0]}};
  ++fireCounter_;
  // With four drawn and one shown, the count is now 2 and two remain, so tracks 4 and 2 both
  // light. With two shown, one remains and only track 4 lights, since track 2 already burns.
  const int remaining = extractedNumberOfFires_ - fireCounter_;
  if (remaining < 1) return flames;
  if (extractedNumberOfFires_ == MAX_FLAMES) {
    flames.push_back({FLAME_TRACK_4, (*numbers)[1]});
    if (remaining == 2) flames.push_back({FLAME_TRACK_2, (*numbers)[2]});
    fireCounter_ += remaining;
  } else {
    // Three flames with one left: it takes one of the two places still free.
    if (CoinSaysYes())
      flames.push_back({FLAME_TRACK_2, (*numbers)[2]});
    else
      flames.push_back({FLAME_TRACK_4, (*numbers)[1]});
    ++fireCounter_;
  }
  return flames;
}

}  // namespace Tarnvale::PuzzleMode
