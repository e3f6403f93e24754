// How upgrades are bought, and what they are worth in battle.

#include "data/DataCenter.h"
#include "logic/UserData.h"

namespace zorvanta {
namespace {

const UpgradeData* findUpgrade(PairInt key) {
    return DataCenter::getInstance()->getUpgradeDatas().lookUp(key);
}

float fromPercent(int value) {
    return static_cast<float>(value) / 100;
}

float fromMilliseconds(int value) {
    return static_cast<float>(value) / 1000;
}

// What value1 and value2 mean depends on the track. Percentages become factors, so 150 gives 1.5,
// and milliseconds become seconds, so 2500 gives 2.5. The second value of Shield and Bomb is
// stored as it stands, so guardCD and nukeCD keep the unit of the data table.
void apply(UpgradeType track, const UpgradeData& upgrade, UserData& profile) {
    switch (track) {
        case UpgradeType::Plane:
            profile.heroHpFactor = fromPercent(upgrade.value1);
            profile.heroDamageFactor = fromPercent(upgrade.value2);
            break;
        case UpgradeType::Shield:
            profile.guardTime = fromMilliseconds(upgrade.value1);
            profile.guardCD = upgrade.value2;
            break;
        case UpgradeType::Angry: profile.angryTime = fromMilliseconds(upgrade.value1); break;
        case UpgradeType::Weapon: profile.weaponDamageFactor = fromPercent(upgrade.value1); break;
        case UpgradeType::Wings: profile.wingmanDamageFactor = fromPercent(upgrade.value1); break;
        case UpgradeType::Bomb:
            profile.nukeDamage = static_cast<float>(upgrade.value1);
            profile.nukeCD = upgrade.value2;
            break;
    }
}

}  // namespace

const UserData::IntMap& UserData::upgradesOf(int heroId) const {
    // The method returns a reference, so the empty map for a fighter without upgrades has to
    // outlive the call.
    static const IntMap none;
    const auto found = upgradeData_.find(heroId);
    return found == upgradeData_.end() ? none : found->second;
}

int UserData::getUserUpgradeLevel(UpgradeType track) const {
    return valueAt(upgradesOf(currHeroId_), static_cast<int>(track));
}

// The price of a step stands in the row of the level being left: going from level 3 to 4 costs the
// costGold of row 3. On failure, neither the stored level nor newLevel changes.
bool UserData::upgradeOneLevel(UpgradeType track, int* newLevel) {
    const int level = getUserUpgradeLevel(track);
    const PairInt key = UpgradeData::key(track, level);
    const int* highest = DataCenter::getInstance()->getUpgradeMaxLevels().lookUp(key.first);
    const UpgradeData* step = findUpgrade(key);
    if (!highest || level >= *highest || !step) return false;
    // Spending comes after the other checks, so a refused upgrade costs no gold.
    if (!spendGoldOrLog(step->costGold)) return false;

    // Creates the fighter's map on a first purchase. The raised level is in place before saveData
    // runs.
    upgradeData_[currHeroId_][key.first] = level + 1;
    saveData();
    if (newLevel) *newLevel = level + 1;
    return true;
}

void UserData::calculateUpgradeValues() {
    for (const UpgradeType track : kUpgradeTypes) {
        // This also enters the track in the fighter's map, where `upgardeBtnIsShow` looks for it.
        const int level = upgradeData_[currHeroId_][static_cast<int>(track)];
        const UpgradeData* upgrade = findUpgrade(UpgradeData::key(track, level));
        ENGINE_ASSERT(upgrade, "upgrade data should not null");
        // A track without a row leaves its battle values as they were.
        if (upgrade) apply(track, *upgrade, *this);
    }
}

bool UserData::upgardeBtnIsShow() const {
    // Only tracks entered in the fighter's map are considered, so a fighter without a map gets
    // false. One affordable step is enough.
    return std::ranges::any_of(upgradesOf(currHeroId_), [this](const auto& entry) {
        const auto& [track, level] = entry;
        const UpgradeData* step = findUpgrade({track, level});
        return level != kTopUpgradeLevel && step && ownGolds_ >= step->costGold;
    });
}

bool UserData::isUpgradeTopAll(int heroId) const {
    // Walks the full list of tracks, because the fighter's map may lack some of them.
    return std::ranges::all_of(kUpgradeTypes, [&](UpgradeType track) {
        return valueAt(upgradesOf(heroId), static_cast<int>(track)) == kTopUpgradeLevel;
    });
}

}  // namespace zorvanta
