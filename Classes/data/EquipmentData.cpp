/*
 * Adds the player's health bonus to the base: hp 200 with factor 0.5 gives 300.
 */
#include "data/EquipmentData.h"

#include "logic/UserData.h"

namespace zorvanta {

int HeroData::getUpgradedHp() const {
    const auto base = static_cast<float>(hp);
    return saturated(static_cast<std::int64_t>(base + base * UserData::getInstance()->heroHpFactor));
}

}  // namespace zorvanta
