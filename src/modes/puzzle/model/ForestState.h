// How far a forest burns. A tile of the ground names it GroundElementScript::ForestState.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "shell/EnumNames.h"

namespace Tarnvale::PuzzleMode {

enum class ForestState : std::int32_t { Normal = 0, Half = 1, Full = 2 };

}  // namespace Tarnvale::PuzzleMode

namespace Tarnvale {

template <>
struct EnumNames<PuzzleMode::ForestState> {
  using T = PuzzleMode::ForestState;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Normal", T::Normal}, {"Half", T::Half}, {"Full", T::Full}};
};

}  // namespace Tarnvale
