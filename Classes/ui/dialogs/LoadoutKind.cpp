/*
 * Describes weapons and wingmen to one shared dialog through two constant tables of functions and
 * member pointers. The dialog can list, buy, arm and report an item without knowing its kind; a
 * difference between the kinds belongs in these tables. The rows are built from DataCenter on each
 * call.
 */
#include "ui/dialogs/LoadoutKind.h"

#include "data/DataCenter.h"
#include "engine/core/Log.h"

namespace zorvanta {
namespace {

template <class Record>
LoadoutItem describe(const Record& record, int attack) {
    // The values are matched by position, so their order must follow the fields of LoadoutItem.
    // The id, attack and price are all integers, and swapping them would still compile.
    return {record.id, record.name, record.desc, record.iconName, attack, record.unlockGold};
}

template <class Record>
const std::string* firstLevelName(const Table<PairInt, Record>& table, int id) {
    // Records are keyed by id and level. The pointer returned leads into the table and is valid
    // only as long as the record is.
    const Record* record = table.lookUp({id, 1});
    return record ? &record->name : nullptr;
}

std::vector<LoadoutItem> initWeaponItems() {
    std::vector<LoadoutItem> items;
    for (const auto& [key, weapon] : DataCenter::getInstance()->getWeaponDatas()) {
        // The first damage value stands for the attack, and a weapon without damage values shows
        // 0.
        items.push_back(describe(weapon, weapon.damage.empty() ? 0 : weapon.damage.front()));
    }
    return items;
}

std::vector<LoadoutItem> initWingmanItems() {
    const DataCenter& data = *DataCenter::getInstance();
    std::vector<LoadoutItem> items;
    for (const auto& [id, topLevel] : data.getWingmanDataMaxLevels()) {
        // A wingman is shown with the figures of its highest level; an id without a record for
        // that level gets no row.
        const WingmanData* wingman = data.getWingmanDatas().lookUp({id, topLevel});
        if (!wingman) continue;
        engine::logDebug("tag=%d", id);
        items.push_back(describe(*wingman, wingman->damage));
    }
    return items;
}

}  // namespace

const LoadoutKind kWeaponLoadout{
    .title = "Image_Weapon",
    .emblem = "Image_We",
    .items = initWeaponItems,
    .boughtName = [](int id) { return firstLevelName(DataCenter::getInstance()->getWeaponDatas(), id); },
    .isOwned = &UserData::isUnlockWeapon,
    .armedId = &UserData::getCurrWeaponId,
    .buy = &UserData::unlockWeapon,
    .recordUnlock = UmengHelper::unlockWeapon,
    .reportArm = &ReadyPopLayerProtocol::armWeapon,
    .reportUnlock = &ReadyPopLayerProtocol::unlockWeapon,
};

// The rows describe a wingman at its top level, but boughtName looks up level 1, so the two names
// come from different records.
const LoadoutKind kWingmanLoadout{
    .title = "Image_Wingman",
    .emblem = "Image_Wi",
    .items = initWingmanItems,
    .boughtName = [](int id) { return firstLevelName(DataCenter::getInstance()->getWingmanDatas(), id); },
    .isOwned = &UserData::isUnlockWingman,
    .armedId = &UserData::getCurrWingmanId,
    .buy = &UserData::unlockWingman,
    .recordUnlock = UmengHelper::unlockWings,
    .reportArm = &ReadyPopLayerProtocol::armWingman,
    .reportUnlock = &ReadyPopLayerProtocol::unlockWingman,
};

}  // namespace zorvanta
