// LocalClock: the wall-clock time of the device in its own time zone, counted in ticks of
// 100 ns since the start of the year 1 (the count a phone's app runtime gives for "now").
// The scene controllers seed the random generator from its low 32 bits.
#pragma once

#include <chrono>
#include <cstdint>

namespace Tarnvale::LocalClock {

inline constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
// Ticks from the start of the year 1 to 1970-01-01 00:00.
inline constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

// The local time of the instant `utc` on a clock `utcOffset` ahead of UTC.
std::int64_t ToTicks(std::chrono::system_clock::time_point utc, std::chrono::seconds utcOffset);
std::int64_t NowTicks();

}  // namespace Tarnvale::LocalClock
