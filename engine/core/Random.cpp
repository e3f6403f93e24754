#include "engine/core/Random.h"

#include <array>
#include <cstdlib>

namespace engine {
namespace {

/// What POSIX puts below a seed in the generator's state.
constexpr unsigned short kLowWord = 0x330e;
std::array<unsigned short, 3> state{kLowWord, 0, 0};

}  // namespace

int nextRandom() {
    return static_cast<int>(nrand48(state.data()));
}

void seedRandom(std::int64_t seed) {
    state = {kLowWord, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

}  // namespace engine
