#pragma once

#include <string>
#include <vector>

namespace zorvanta {

/// One slot of the lucky draw.
struct LuckyData {
    enum class Type { None, Gold, Nuke, Shield, Energy, Fighter, Weapon };

    static constexpr int kSlots = 12;
    /// A draw is a number from 0 up to this.
    static constexpr int kDrawValues = 100;

    int idx = 0;  ///< Its place on the ring, from 1.
    Type type = Type::None;
    int num = 0;
    // The draws that win it, the end excluded. A slot that is only for show has none.
    int rangStart = -1;
    int rangEnd = -1;

    bool isWonBy(int draw) const { return rangStart <= draw && draw < rangEnd; }
    std::string picture() const;
    /// The amount, in the characters of the slots' atlas.
    std::string amountText() const;
    void debugPrint() const;

    bool operator<(const LuckyData& other) const { return idx < other.idx; }
};

/// The prizes for this player in a new random arrangement, in the order of the ring.
std::vector<LuckyData> shuffledPrizes();

}  // namespace zorvanta
