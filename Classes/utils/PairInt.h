#pragma once

#include <compare>
#include <cstdint>

namespace zorvanta {

/// The key of the tables that have levels: an id and a level from 0 to 999.
struct PairInt {
    int first = 0;
    int second = 0;

    constexpr PairInt() = default;
    constexpr PairInt(int first, int second) : first(first), second(second) {}

    constexpr std::int64_t id() const { return std::int64_t{first} * 1000 + second; }
    constexpr bool operator==(const PairInt& other) const { return id() == other.id(); }
    constexpr auto operator<=>(const PairInt& other) const { return id() <=> other.id(); }
};

}  // namespace zorvanta
