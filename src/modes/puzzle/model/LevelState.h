// The state of a puzzle level's run. The ground names it GroundScript::LevelState.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "shell/EnumNames.h"

namespace Tarnvale::PuzzleMode {

enum class LevelState : std::int32_t {
  Play = 0,           // a program is running
  Stop = 1,           // idle; the initial state
  SequenceEnded = 2,  // the last block has run
  LifeEnded = 3,      // the shield is used up
};

}  // namespace Tarnvale::PuzzleMode

namespace Tarnvale {

template <>
struct EnumNames<PuzzleMode::LevelState> {
  using T = PuzzleMode::LevelState;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Play", T::Play}, {"Stop", T::Stop}, {"SequenceEnded", T::SequenceEnded}, {"LifeEnded", T::LifeEnded}};
};

}  // namespace Tarnvale
