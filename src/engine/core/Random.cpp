/*
 * Draws whole numbers from one Mersenne Twister, made on first use with a fixed seed and put back
 * to that seed on each reset.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Statics.h"

namespace Engine::Random {
namespace {
constexpr std::uint32_t kResetSeed = 5489u;

std::mt19937& Generator() {
  static std::mt19937 generator = [] {
    Statics::OnReset([] { Generator().seed(kResetSeed); });
    return std::mt19937(kResetSeed);
  }();
  return generator;
}
}  // namespace

void InitState(std::uint32_t seed) { Generator().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, so Range(0, 3) draws from 0 to 2.
  std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
  return distribution(Generator());
}

}  // namespace Engine::Random
