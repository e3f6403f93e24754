#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zorvanta {

/// The int nearest to the value.
constexpr int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of the int range instead of overflowing.
constexpr int saturatingAdd(int a, int b) {
    return saturated(std::int64_t{a} + b);
}

}  // namespace zorvanta
