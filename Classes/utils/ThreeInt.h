#pragma once

#include "utils/Saturating.h"

namespace zorvanta {

/// A date; 0-0-0 is none yet. The server's dates carry the full year, the device's the years since 1900.
struct ThreeInt {
    int year = 0;
    int month = 0;
    int day = 0;

    /// Month and day weigh the same, so different dates can share an id. Saved profiles hold such ids, which
    /// is why it stays; compare the dates themselves wherever that is possible.
    constexpr int id() const { return saturated(year * 10000LL + month * 100LL + day * 100LL); }
    bool operator==(const ThreeInt&) const = default;
};

}  // namespace zorvanta
