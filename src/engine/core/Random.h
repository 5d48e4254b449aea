// The engine's random generator: one generator for the whole app, seeded by the scene
// controllers when they are created. A reset reseeds it with a fixed seed, so every test
// starts from the same sequence.
#pragma once

#include <cstdint>

namespace Engine::Random {

void InitState(std::uint32_t seed);

// A uniform integer with minInclusive <= n < maxExclusive; minInclusive when the range
// is empty.
int Range(int minInclusive, int maxExclusive);

}  // namespace Engine::Random
