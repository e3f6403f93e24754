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
    /// Year × 10000 + month × 100 + day, which orders dates as the calendar does.
    constexpr int calendarKey() const { return saturated(year * 10000LL + month * 100LL + day); }
    /// A day of some year; 29 February counts in every year.
    constexpr bool isRealDay() const {
        constexpr int kLongest[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= kLongest[month - 1];
    }
    bool operator==(const ThreeInt&) const = default;
};

}  // namespace zorvanta
