/*
 * Maps the attributes of the fighter, wingman, weapon, prop and upgrade tables onto their records.
 * All five share a key made of id and level, so their tables can be looked up in the same way.
 * Records that carry a level use it in the key, and the others are filed under level 1.
 */
#include "data/loaders/Loaders.h"

namespace zorvanta {
namespace {

// Runs once the whole record is read, so the order of attributes does not matter. A record without
// a level attribute lands under level 0.
template <class Record>
PairInt byIdAndLevel(const Record& record) {
    return {record.id, record.level};
}

// For records without a level field: id 3 is stored as (3, 1), and a lookup with another level
// finds nothing.
template <class Record>
PairInt byIdAtLevelOne(const Record& record) {
    return {record.id, 1};
}

}  // namespace

const Schema<HeroData, PairInt> kHeroSchema{
    byIdAndLevel,
    {
        {"id", &HeroData::id},
        {"level", &HeroData::level},
        {"damage", &HeroData::damage},
        {"aniName", &HeroData::aniName},
        {"name", &HeroData::name},
        {"feature", &HeroData::feature},
        {"launcherIds", &HeroData::launcherIds},
        {"hp", &HeroData::hp},
    },
};

const Schema<WingmanData, PairInt> kWingmanSchema{
    byIdAndLevel,
    {
        {"id", &WingmanData::id},
        {"level", &WingmanData::level},
        {"type", &WingmanData::type},
        {"damage", &WingmanData::damage},
        {"unlockGold", &WingmanData::unlockGold},
        {"aniName", &WingmanData::aniName},
        {"name", &WingmanData::name},
        {"desc", &WingmanData::desc},
        {"iconName", &WingmanData::iconName},
        {"leftLauncherIds", &WingmanData::leftLauncherIds},
        {"rightLauncherIds", &WingmanData::rightLauncherIds},
    },
};

// One record covers all weapon levels through its lists: damage "10:20:30" holds the values of
// three levels.
const Schema<WeaponData, PairInt> kWeaponSchema{
    byIdAtLevelOne,
    {
        {"id", &WeaponData::id},
        {"name", &WeaponData::name},
        {"desc", &WeaponData::desc},
        {"iconName", &WeaponData::iconName},
        {"unlockGold", &WeaponData::unlockGold},
        {"damage", &WeaponData::damage},
        {"speed", &WeaponData::speed},
        {"interval", &WeaponData::interval},
    },
};

const Schema<PropData, PairInt> kPropSchema{
    byIdAtLevelOne,
    {
        {"id", &PropData::id},
        {"iconName", &PropData::iconName},
    },
};

// The key has the same form as `UpgradeData::key`: level 3 of the shield track, whose number is 2,
// is found under (2, 3).
const Schema<UpgradeData, PairInt> kUpgradeSchema{
    byIdAndLevel,
    {
        {"id", &UpgradeData::id},
        {"name", &UpgradeData::name},
        {"level", &UpgradeData::level},
        {"costGold", &UpgradeData::costGold},
        {"value1", &UpgradeData::value1},
        {"value2", &UpgradeData::value2},
        {"desc", &UpgradeData::desc},
    },
};

}  // namespace zorvanta
