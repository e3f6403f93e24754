#pragma once

#include <cmath>

#include "engine/core/Random.h"

namespace zorvanta {

/// A random whole number within a span that is centred on 0: from -50 to 49 for a span of 100.
inline float randomOffset(int span) {
    return span > 0 ? std::trunc(engine::nextRandom() % span - span / 2.0f) : 0;
}

}  // namespace zorvanta
