#pragma once

#include <cstdint>

namespace engine {

/// The game's one source of chance: the system's 48-bit generator, on a state that no library shares.
/// Gives 31 bits, never negative. Main thread only.
int nextRandom();
void seedRandom(std::int64_t seed);

}  // namespace engine
