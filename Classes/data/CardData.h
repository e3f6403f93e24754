#pragma once

namespace zorvanta {

/// What a reward card of the win screen holds.
struct CardData {
    enum class Kind { Gold, Weapon, Wingman, Fighter };

    Kind kind = Kind::Gold;
    int id = 0;     ///< Of the weapon or wingman.
    int count = 0;  ///< Of gold.
};

}  // namespace zorvanta
