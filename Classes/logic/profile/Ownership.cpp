// What the player owns: spending, unlocking and reward cards.

#include <span>

#include "data/DataCenter.h"
#include "logic/UserData.h"

namespace zorvanta {
namespace {

// Spends gold and stock, records what is unlocked and picks what to hint at or to offer on cards.
// A purchase takes the gold first, then marks the goods with a 1 in their map and saves; if the
// gold is short, nothing changes. spendGold(), useANuke() and useAGuard() do not save by
// themselves.
constexpr int kBaoFengPackShields = 3;
constexpr int kBaoFengPackNukes = 3;

// What the hangar points out once it is affordable.
constexpr int kHintedWeapons[] = {1, 2, 3, 4};
constexpr int kHintedWingmen[] = {2, 3, 4};

// What reward cards offer, in this order.
constexpr int kCardWeapons[] = {5, 3, 2, 1};
constexpr int kCardWingmen[] = {3, 2, 1};

// The result can be null, which isAffordable() and unlock() treat as not for sale.
const WeaponData* findWeapon(int id) {
    return DataCenter::getInstance()->getWeaponDatas().lookUp({id, 1});
}

const WingmanData* findWingman(int id) {
    return DataCenter::getInstance()->getWingmanDatas().lookUp({id, 1});
}

template <class Record>
bool isAffordable(const Record* goods, int gold) {
    return goods && gold >= goods->unlockGold;
}

// The order of the ids is their priority. With weapon 5 owned and 3 locked, the card offers 3. The
// 0 for none cannot be mistaken for a hit, as the card lists hold no 0.
template <class Predicate>
int firstOrNone(std::span<const int> ids, Predicate predicate) {
    const auto found = std::ranges::find_if(ids, predicate);
    return found == ids.end() ? 0 : *found;
}

// A count of zero or less is refused and left alone, so use never takes the stock below zero.
bool useOne(EncodeValue<int>& stock) {
    if (stock <= 0) return false;
    stock -= 1;
    return true;
}

}  // namespace

bool UserData::useANuke() {
    return useOne(ownNukeNums_);
}

bool UserData::useAGuard() {
    return useOne(ownGuardNums_);
}

bool UserData::spendGold(int price) {
    // The whole balance may be spent: with 500 gold a price of 500 passes and leaves 0, while 501
    // is refused.
    if (ownGolds_ < price) return false;
    ownGolds_ -= price;
    return true;
}

bool UserData::spendGoldOrLog(int price) {
    if (spendGold(price)) return true;
    logDebug("no enought gold");
    return false;
}

template <class Record>
bool UserData::unlock(IntMap& owned, const Record* goods) {
    // The null test must come first, since the price is read from the record.
    if (!goods || !spendGoldOrLog(goods->unlockGold)) return false;
    owned[goods->id] = 1;
    saveData();
    return true;
}

bool UserData::unlockWeapon(int id) {
    return unlock(ownWeaponData_, findWeapon(id));
}

bool UserData::unlockWingman(int id) {
    return unlock(ownWingmanData_, findWingman(id));
}

bool UserData::buyBaoFengPack() {
    // The single save follows all the additions, so the price and the goods are stored together.
    if (!spendGold(kBaoFengPackPrice)) return false;
    addGuards(kBaoFengPackShields);
    addNukes(kBaoFengPackNukes);
    ownHeros_[kBaoFengHeroId] = 1;
    saveData();
    return true;
}

bool UserData::unBoughtAnyWeapons() const {
    // An entry with the value 0 counts as not owned, and an empty map gives true.
    return std::ranges::none_of(ownWeaponData_, [](const auto& entry) { return entry.second > 0; });
}

bool UserData::weaponBtnIsShow() const {
    return std::ranges::any_of(kHintedWeapons, [this](int id) {
        return !isUnlockWeapon(id) && isAffordable(findWeapon(id), ownGolds_);
    });
}

bool UserData::wingmanBtnIsShow() const {
    return std::ranges::any_of(kHintedWingmen, [this](int id) {
        return !isUnlockWingman(id) && isAffordable(findWingman(id), ownGolds_);
    });
}

int UserData::getRecommandWeaponByCard() const {
    return firstOrNone(kCardWeapons, [this](int id) { return !isUnlockWeapon(id); });
}

int UserData::getRecommandWingmanByCard() const {
    return firstOrNone(kCardWingmen, [this](int id) { return !isUnlockWingman(id); });
}

void UserData::openCards(const CardData& card) {
    // The count matters for gold alone. A fighter card ignores its id and gives kBaoFengHeroId;
    // goods already owned simply stay at 1.
    switch (card.kind) {
        case CardData::Kind::Gold: addGolds(card.count); break;
        case CardData::Kind::Weapon: ownWeaponData_[card.id] = 1; break;
        case CardData::Kind::Wingman: ownWingmanData_[card.id] = 1; break;
        case CardData::Kind::Fighter: ownHeros_[kBaoFengHeroId] = 1; break;
    }
    saveData();
}

}  // namespace zorvanta
