// The id of a started tween or delayed call. It packs the tween's slot with the slot's
// generation, which moves on whenever the slot is freed: an id of a finished or
// cancelled tween never names a later one. The zero id names nothing.
#pragma once

#include <cstdint>

namespace Engine {

struct TweenId {
  std::uint64_t value = 0;

  static constexpr TweenId Make(std::uint32_t slot, std::uint32_t generation) {
    return {(static_cast<std::uint64_t>(generation) << 32) | slot};
  }
  constexpr std::uint32_t Slot() const { return static_cast<std::uint32_t>(value & 0xFFFF'FFFFu); }
  constexpr std::uint32_t Generation() const { return static_cast<std::uint32_t>(value >> 32); }

  constexpr explicit operator bool() const { return value != 0; }
  constexpr bool operator==(const TweenId&) const = default;
};

}  // namespace Engine
