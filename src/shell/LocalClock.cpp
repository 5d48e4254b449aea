#include "shell/LocalClock.h"

#include <ctime>
#include <ratio>

namespace Tarnvale::LocalClock {

// The offset is added before the conversion: one hour ahead at the Unix epoch gives
// UNIX_EPOCH_TICKS + 36'000'000'000.
std::int64_t ToTicks(std::chrono::system_clock::time_point utc, std::chrono::seconds utcOffset) {
  using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
  return UNIX_EPOCH_TICKS + std::chrono::duration_cast<Tick>(utc.time_since_epoch() + utcOffset).count();
}

std::int64_t NowTicks() {
  const auto now = std::chrono::system_clock::now();
  // Whole seconds serve only to look up the zone offset, daylight saving included; the ticks keep
  // the fraction.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return ToTicks(now, std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace Tarnvale::LocalClock
